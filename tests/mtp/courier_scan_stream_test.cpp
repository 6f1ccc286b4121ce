// Taking mtp_courier scan-with-files' output apart as it arrives.

#include "transports/mtp/courier_scan_stream.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::mtp;

namespace {

const QByteArray kUuidA = "0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b";
const QByteArray kUuidB = "A1B2C3D4-E5F6-4789-ABCD-EF0123456789";

QByteArray recordsLine()
{
    return "[{\"uuid\":\"" + kUuidA + "\",\"missionPath\":\"/sdcard/r/" + kUuidA + "/" + kUuidA +
           ".kmz\",\"previewPath\":null,\"previewAvailable\":false,\"unixSeconds\":5,"
           "\"waypointRoot\":\"/sdcard/r\"},{\"uuid\":\"" +
           kUuidB + "\",\"missionPath\":\"/sdcard/r/" + kUuidB +
           "/mission.kmz\",\"previewPath\":null,\"previewAvailable\":false,"
           "\"unixSeconds\":null,\"waypointRoot\":\"/sdcard/r\"}]\n";
}

// What the reader heard, in order: "records:<n>", "file:<uuid>:<bytes>", "none:<uuid>".
struct Heard {
    QStringList events;
    CourierScanStreamReader reader{[this](const QList<QVariantMap> &records) {
                                       events << QStringLiteral("records:%1").arg(records.size());
                                   },
                                   [this](StreamedMissionFile file) {
                                       events << (file.bytes ? QStringLiteral("file:") + file.uuid +
                                                                   QLatin1Char(':') +
                                                                   QString::fromLatin1(*file.bytes)
                                                             : QStringLiteral("none:") + file.uuid);
                                   },
                                   64};
};

} // namespace

TEST(CourierScanStream, RecordsFirstThenEachFileWhateverTheChunking)
{
    const QByteArray stream = recordsLine() + "velto-file " + kUuidA + " 5\nab\ncd\nvelto-eof " +
                              kUuidA + "\nvelto-unreadable " + kUuidB + "\nvelto-end\n";
    const QStringList expected = {QStringLiteral("records:2"),
                                  QStringLiteral("file:") + kUuidA + QStringLiteral(":ab\ncd"),
                                  QStringLiteral("none:") + kUuidB};
    for (const qsizetype chunk : {qsizetype(1), qsizetype(7), stream.size()}) {
        SCOPED_TRACE(chunk);
        Heard heard;
        for (qsizetype at = 0; at < stream.size(); at += chunk)
            ASSERT_TRUE(heard.reader.feed(stream.mid(at, chunk)))
                << heard.reader.failure().toStdString();
        EXPECT_TRUE(heard.reader.complete());
        EXPECT_EQ(heard.events, expected);
        ASSERT_TRUE(heard.reader.records());
        EXPECT_EQ(heard.reader.records()->at(1).value(QStringLiteral("missionPath")).toString(),
                  QStringLiteral("/sdcard/r/") + kUuidB + QStringLiteral("/mission.kmz"));
    }
}

TEST(CourierScanStream, WhatIsNoListingOrBreaksOffIsRefused)
{
    const struct {
        const char *name;
        QByteArray stream;
        bool recordsHeard;
        bool accepted;
        bool complete;
    } cases[] = {
        {"empty device", "[]\nvelto-end\n", true, true, true},
        {"usage of a courier without the command", "usage:\n  mtp_courier ...\n", false, false,
         false},
        {"blank first line", "\n[]\nvelto-end\n", false, false, false},
        {"object, not an array", "{\"uuid\":\"x\"}\nvelto-end\n", false, false, false},
        {"cut inside a file", recordsLine() + "velto-file " + kUuidA + " 9\nabc", true, true,
         false},
        {"file past the limit", recordsLine() + "velto-file " + kUuidA + " 65\n", true, false,
         false},
        {"no end", recordsLine() + "velto-unreadable " + kUuidA + "\n", true, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Heard heard;
        EXPECT_EQ(heard.reader.feed(c.stream), c.accepted) << heard.reader.failure().toStdString();
        EXPECT_EQ(heard.reader.records().has_value(), c.recordsHeard);
        EXPECT_EQ(heard.events.contains(QStringLiteral("records:0")) ||
                      heard.events.contains(QStringLiteral("records:2")),
                  c.recordsHeard);
        EXPECT_EQ(heard.reader.complete(), c.complete);
        EXPECT_EQ(heard.reader.failure().isEmpty(), c.accepted);
    }
}

TEST(CourierScanStream, AListingLineWithoutEndIsBounded)
{
    Heard heard;
    const QByteArray piece(1024 * 1024, 'x');
    bool accepted = true;
    for (int i = 0; i <= 16 && accepted; ++i)
        accepted = heard.reader.feed(piece);
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(heard.reader.records());
}
