// The streamed read of a root's mission files: the reader on hand-made streams (whole, in
// pieces, broken), and the shell text run by the real /bin/sh over a folder.
#include "fake_adb_device.h"

#include "transports/adb/adb_mission_stream.h"
#include "transports/adb/adb_shell.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::adb;
using velto::test::FakeAdbDevice;
using velto::test::runTask;
using velto::test::writeFile;

namespace {

const QString kA = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000a");
const QString kB = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000b");
const QString kC = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000c");

// "uuid=bytes" per file, "uuid=-" for a file the device could not give.
struct Collected {
    QStringList files;
    bool accepted = true;
    bool complete = false;
};

Collected readAll(const QByteArray &stream, qsizetype piece, qint64 limit = 1000)
{
    Collected out;
    MissionFileStreamReader reader(
        [&out](StreamedMissionFile file) {
            out.files << file.uuid + QLatin1Char('=') +
                             (file.bytes ? QString::fromLatin1(*file.bytes) : QStringLiteral("-"));
        },
        limit);
    for (qsizetype at = 0; at < stream.size() && out.accepted; at += piece)
        out.accepted = reader.feed(stream.mid(at, piece));
    out.complete = reader.complete();
    return out;
}

QByteArray frame(const QString &uuid, const QByteArray &bytes)
{
    return "velto-file " + uuid.toLatin1() + ' ' + QByteArray::number(bytes.size()) + '\n' + bytes +
           "\nvelto-eof " + uuid.toLatin1() + '\n';
}

} // namespace

TEST(AdbMissionStream, ReadsFramesWhateverThePiecesAndRefusesWhatItDidNotPrint)
{
    // Bytes that look like the framing inside a file must not end it.
    const QByteArray tricky = "x\nvelto-eof " + kA.toLatin1() + "\nvelto-end\n";
    const QByteArray whole = frame(kA, tricky) + "velto-unreadable " + kB.toLatin1() + '\n' +
                             "velto-large " + kC.toLatin1() + " 5000\n" + "velto-end\n";
    const QStringList wholeFiles{kA + "=" + QString::fromLatin1(tricky), kB + "=-", kC + "=-"};
    struct Case {
        const char *name;
        QByteArray stream;
        QStringList files;
        bool accepted;
        bool complete;
    };
    const Case cases[] = {
        {"whole", whole, wholeFiles, true, true},
        {"empty root", "velto-end\n", {}, true, true},
        {"an empty file reads as nothing", frame(kA, {}) + "velto-end\n", {kA + "=-"}, true, true},
        {"cut short", whole.left(whole.size() - 10), wholeFiles, true, false},
        {"cut inside a file", whole.left(30), {}, true, false},
        {"longer than told",
         "velto-file " + kA.toLatin1() + " 2\nabc\nvelto-eof " + kA.toLatin1() + "\nvelto-end\n",
         {},
         false,
         false},
        {"closed under another name",
         "velto-file " + kA.toLatin1() + " 1\nx\nvelto-eof " + kB.toLatin1() + "\n",
         {},
         false,
         false},
        {"larger than the limit", "velto-file " + kA.toLatin1() + " 1001\n", {}, false, false},
        {"the same file twice", frame(kA, "1") + frame(kA, "2"), {kA + "=1"}, false, false},
        {"a shell's complaint", "sh: stat: not found\n", {}, false, false},
        {"output after the end", "velto-end\nvelto-end\n", {}, false, true},
        {"a line too long for a header", QByteArray(300, 'x'), {}, false, false},
    };
    for (const Case &c : cases) {
        for (const qsizetype piece : {qsizetype{1}, qsizetype{7}, c.stream.size() + 1}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            const Collected got = readAll(c.stream, piece);
            EXPECT_EQ(got.files, c.files);
            EXPECT_EQ(got.accepted, c.accepted);
            if (c.accepted) {
                EXPECT_EQ(got.complete, c.complete);
            }
        }
    }
}

// The shell text over a real folder: UUID folders holding their file, in glob order; the
// rest left out; a file past the limit named but not sent; binary bytes unchanged.
TEST(AdbMissionStream, ShellTextStreamsTheRootsMissionFiles)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("it's a root"));
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary += static_cast<char>(i);
    writeFile(root + "/" + kA + "/" + kA + ".kmz", binary);
    writeFile(root + "/" + kB + "/" + kB + ".kmz", QByteArray(400, 'b'));
    QDir().mkpath(root + "/" + kC);
    writeFile(root + "/not-a-mission/not-a-mission.kmz", "x");

    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), missionFilesStreamShellText(shellQuote(root), 300)});
    ASSERT_TRUE(shell.waitForFinished(30000));
    QList<StreamedMissionFile> files;
    MissionFileStreamReader reader([&files](StreamedMissionFile file) { files << file; }, 300);
    ASSERT_TRUE(reader.feed(shell.readAllStandardOutput())) << reader.failure().toStdString();
    EXPECT_TRUE(reader.complete());
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].uuid, kA);
    EXPECT_EQ(files[0].bytes, binary);
    EXPECT_EQ(files[1].uuid, kB);
    EXPECT_EQ(files[1].bytes, std::nullopt);

    QProcess missing;
    missing.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), missionFilesStreamShellText(shellQuote(root + "x"))});
    ASSERT_TRUE(missing.waitForFinished(30000));
    EXPECT_EQ(missing.readAllStandardOutput(), QByteArray("velto-end\n"));
}

// Through adb: one run for the whole root; an answer that breaks off hands over what came
// whole, says so in the log and reports the read as incomplete.
TEST(AdbMissionStream, OneAdbRunAndABrokenStreamIsReportedIncomplete)
{
    FakeAdbDevice fake;
    const QString root = QStringLiteral("/sdcard/Waypoint");
    writeFile(fake.hostPath(root + "/" + kA + "/" + kA + ".kmz"), "mission a");
    writeFile(fake.hostPath(root + "/" + kB + "/" + kB + ".kmz"), "mission b");
    QStringList seen;
    const MissionFileSink sink = [&seen](StreamedMissionFile file) {
        seen << file.uuid + "=" + QString::fromLatin1(file.bytes.value_or("-"));
    };
    EXPECT_TRUE(runTask(fake.transport().streamMissionFiles(fake.device(), root, sink)));
    EXPECT_EQ(fake.calls().size(), 1);
    EXPECT_EQ(seen, (QStringList{kA + "=mission a", kB + "=mission b"}));

    seen.clear();
    fake.answerBytes(QStringLiteral("SER1"), missionFilesStreamShellText(shellQuote(root)),
                     frame(kA, "mission a") + "velto-file " + kB.toLatin1() + " 9\nmiss");
    EXPECT_FALSE(runTask(fake.transport().streamMissionFiles(fake.device(), root, sink)));
    EXPECT_EQ(seen, QStringList{kA + "=mission a"});
    EXPECT_TRUE(fake.logLines().last().contains(QStringLiteral("reading the rest file by file")))
        << fake.logLines().last().toStdString();
}
