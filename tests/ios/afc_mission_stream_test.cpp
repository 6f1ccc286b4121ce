// afc_courier's "missions" answer taken apart as it arrives, in any chunking; an answer
// that is not what the courier prints is refused rather than misread.

#include "transports/ios/afc_mission_stream.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::afc;

namespace {

const QString kFolder = QStringLiteral("Documents/wayline_mission");
const QString kA = QStringLiteral("6d1f0b2e-4a3c-4b5d-8e6f-7a8b9c0d1e2f");
const QString kB = QStringLiteral("0C9B8A7D-6E5F-4A3B-9C2D-1E0F9A8B7C6D");

QByteArray missionPath(const QString &uuid, const QString &folder = kFolder)
{
    return (folder + QLatin1Char('/') + uuid + QLatin1Char('/') + uuid + ".kmz").toUtf8();
}

QByteArray fileFrame(const QString &uuid, const QByteArray &bytes)
{
    return "FILE " + QByteArray::number(bytes.size()) + ' ' + missionPath(uuid) + '\n' + bytes;
}

struct Read {
    bool accepted = true;
    bool complete = false;
    QList<StreamedMissionFile> files;
    QStringList skips;
    QString failure;
};

// Fed in pieces of `step` bytes (0: all at once).
Read readStream(const QByteArray &stream, qsizetype step = 0, qint64 maxBytes = 1000)
{
    Read read;
    CourierMissionStreamReader reader(
        kFolder, [&read](StreamedMissionFile file) { read.files << std::move(file); },
        [&read](const QString &path, const QString &reason) { read.skips << path + '|' + reason; },
        maxBytes);
    const qsizetype piece = step > 0 ? step : stream.size();
    for (qsizetype at = 0; at < stream.size() && read.accepted; at += piece)
        read.accepted = reader.feed(stream.mid(at, piece));
    read.complete = reader.complete();
    read.failure = reader.failure();
    return read;
}

} // namespace

TEST(CourierMissionStream, FilesAndSkipsArriveInOrderWhateverTheChunks)
{
    // Bytes that look like frame headers must not confuse a reader that counts.
    static const char trickyBytes[] = "PK\x03\x04\nSKIP x: y\nEND 0 0\n\x00";
    const QByteArray tricky(trickyBytes, sizeof(trickyBytes) - 1); // the NUL inside kept
    const QByteArray stream = fileFrame(kA, tricky) + "SKIP " + missionPath(kB) +
                              ": Permission denied (10)\n" + "END 1 1\n";
    for (const qsizetype step : {qsizetype{0}, qsizetype{1}, qsizetype{5}}) {
        SCOPED_TRACE(step);
        const Read read = readStream(stream, step);
        EXPECT_TRUE(read.accepted) << read.failure.toStdString();
        EXPECT_TRUE(read.complete);
        ASSERT_EQ(read.files.size(), 2);
        EXPECT_EQ(read.files[0].uuid, kA);
        EXPECT_EQ(read.files[0].bytes, tricky);
        EXPECT_EQ(read.files[1].uuid, kB);
        EXPECT_FALSE(read.files[1].bytes.has_value());
        EXPECT_EQ(read.skips, QStringList{missionPath(kB) + "|Permission denied (10)"});
    }
}

TEST(CourierMissionStream, AnEmptyFileIsNothingAndAnEmptyFolderEndsAtOnce)
{
    Read read = readStream(fileFrame(kA, {}) + "END 1 0\n");
    EXPECT_TRUE(read.complete);
    ASSERT_EQ(read.files.size(), 1);
    EXPECT_FALSE(read.files[0].bytes.has_value());

    read = readStream("END 0 0\n");
    EXPECT_TRUE(read.complete);
    EXPECT_TRUE(read.files.isEmpty());
}

TEST(CourierMissionStream, WhatTheCourierDoesNotPrintIsRefused)
{
    struct Case {
        const char *label;
        QByteArray stream;
    };
    const Case cases[] = {
        {"another folder",
         "FILE 1 " + missionPath(kA, QStringLiteral("Documents/other")) + "\nxEND 1 0\n"},
        {"a file that is no mission file",
         "FILE 1 " + (kFolder + "/" + kA + "/other.kmz").toUtf8() + "\nxEND 1 0\n"},
        {"a folder that is no UUID",
         "SKIP " + (kFolder + "/drafts/drafts.kmz").toUtf8() + ": Object not found (8)\nEND 0 1\n"},
        {"a size that is no number", "FILE 1x " + missionPath(kA) + "\nxEND 1 0\n"},
        {"larger than any mission", fileFrame(kA, QByteArray(1001, 'k')) + "END 1 0\n"},
        {"the same mission twice", fileFrame(kA, "a") + fileFrame(kA, "a") + "END 2 0\n"},
        {"an end that counts otherwise", fileFrame(kA, "a") + "END 2 0\n"},
        {"output after the end", "END 0 0\nFILE 1 " + missionPath(kA) + "\nx"},
        {"an unknown line", "LIST " + missionPath(kA) + "\nEND 0 0\n"},
        {"a line longer than any header", QByteArray(5000, 'F') + "\nEND 0 0\n"},
    };
    for (const Case &c : cases) {
        const Read read = readStream(c.stream);
        EXPECT_FALSE(read.accepted) << c.label;
        EXPECT_FALSE(read.complete) << c.label;
        EXPECT_FALSE(read.failure.isEmpty()) << c.label;
    }
}

TEST(CourierMissionStream, AStreamCutShortIsNotComplete)
{
    const QByteArray whole = fileFrame(kA, "abcdef") + "END 1 0\n";
    for (const qsizetype cut :
         {qsizetype{3}, qsizetype{whole.indexOf('\n') + 3}, whole.size() - 1}) {
        const Read read = readStream(whole.left(cut));
        EXPECT_TRUE(read.accepted) << cut;
        EXPECT_FALSE(read.complete) << cut;
    }
}

// Today's courier names every mission first and dates each file; the names reach the
// listener before any file does, and each file carries its date.
TEST(CourierMissionStream, TheListComesFirstAndEveryFileItsDate)
{
    const QByteArray stream = "MISSIONS " + kA.toUtf8() + ' ' + kB.toUtf8() + "\nFILE 2 " +
                              "1720000000123456789 " + missionPath(kA) + "\nab" + "SKIP - " +
                              missionPath(kB) + ": Object not found (8)\nEND 1 1\n";
    for (const qsizetype step : {qsizetype{0}, qsizetype{1}, qsizetype{7}}) {
        SCOPED_TRACE(step);
        QStringList events;
        QList<StreamedMissionFile> files;
        QStringList skips;
        CourierMissionStreamReader reader(
            kFolder,
            [&](StreamedMissionFile file) {
                events << "file " + file.uuid;
                files << std::move(file);
            },
            [&skips](const QString &path, const QString &) { skips << path; });
        reader.setListNote([&events](const QStringList &uuids) { events << uuids.join(','); });
        const qsizetype piece = step > 0 ? step : stream.size();
        for (qsizetype at = 0; at < stream.size(); at += piece)
            ASSERT_TRUE(reader.feed(stream.mid(at, piece))) << reader.failure().toStdString();
        EXPECT_TRUE(reader.complete());
        EXPECT_EQ(events, (QStringList{kA + ',' + kB, "file " + kA, "file " + kB}));
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(files[0].bytes, QByteArray("ab"));
        EXPECT_EQ(files[0].modifiedAt,
                  QDateTime::fromMSecsSinceEpoch(1720000000123LL).toLocalTime());
        EXPECT_FALSE(files[1].modifiedAt.has_value());
        EXPECT_EQ(skips, QStringList{QString::fromUtf8(missionPath(kB))});
    }
}

TEST(CourierMissionStream, AListThatDisagreesWithTheFilesIsRefused)
{
    const QByteArray list = "MISSIONS " + kA.toUtf8() + '\n';
    const QByteArray timedA = "FILE 1 5 " + missionPath(kA) + "\nx";
    struct Case {
        const char *label;
        QByteArray stream;
    };
    const Case cases[] = {
        {"a file not announced", list + timedA + "FILE 1 5 " + missionPath(kB) + "\nxEND 2 0\n"},
        {"an announced file that never came",
         "MISSIONS " + kA.toUtf8() + ' ' + kB.toUtf8() + '\n' + timedA + "END 1 0\n"},
        {"a list after the files", timedA + list + "END 1 0\n"},
        {"a list naming no mission", "MISSIONS drafts\nEND 0 0\n"},
        {"a mission named twice",
         "MISSIONS " + kA.toUtf8() + ' ' + kA.toUtf8() + '\n' + timedA + "END 1 0\n"},
        {"a time that is no number", list + "FILE 1 5x " + missionPath(kA) + "\nxEND 1 0\n"},
    };
    for (const Case &c : cases) {
        const Read read = readStream(c.stream);
        EXPECT_FALSE(read.accepted && read.complete) << c.label;
        EXPECT_FALSE(read.failure.isEmpty()) << c.label;
    }
    // An empty folder names no missions and ends at once.
    EXPECT_TRUE(readStream("MISSIONS\nEND 0 0\n").complete);
}
