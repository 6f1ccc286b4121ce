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
const QString kD = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000d");

// "uuid=bytes" per file, "uuid=-" for a file the device could not give.
struct Collected {
    QStringList files;
    bool accepted = true;
    bool complete = false;
};

Collected readAll(const QByteArray &stream, qsizetype piece, qint64 limit = 1000,
                  qint64 batch = 100)
{
    Collected out;
    MissionFileStreamReader reader(
        [&out](StreamedMissionFile file) {
            out.files << file.uuid + QLatin1Char('=') +
                             (file.bytes ? QString::fromLatin1(*file.bytes) : QStringLiteral("-"));
        },
        limit, batch);
    for (qsizetype at = 0; at < stream.size() && out.accepted; at += piece)
        out.accepted = reader.feed(stream.mid(at, piece));
    out.complete = reader.complete();
    return out;
}

struct Framed {
    QString uuid;
    QByteArray bytes;
    // What the check after the reading says, when other than what was listed.
    QByteArray now = {};
};

QByteArray nowLine(const QString &uuid, const QByteArray &sizeAndTime)
{
    return "velto-now " + sizeAndTime + ' ' + uuid.toLatin1() + '/' + uuid.toLatin1() + ".kmz\n";
}

// One batch as the shell prints it, every file listed at time 100.
QByteArray batch(const QList<Framed> &files)
{
    QByteArray out;
    for (const Framed &file : files) {
        out += "velto-file " + file.uuid.toLatin1() + ' ' + QByteArray::number(file.bytes.size()) +
               " 100\n";
    }
    out += "velto-data\n";
    for (const Framed &file : files)
        out += file.bytes;
    out += "\nvelto-check\n";
    for (const Framed &file : files) {
        if (file.now != "gone") {
            out += nowLine(file.uuid, file.now.isEmpty()
                                          ? QByteArray::number(file.bytes.size()) + " 100"
                                          : file.now);
        }
    }
    return out + "velto-checked\n";
}

} // namespace

TEST(AdbMissionStream, ReadsBatchesWhateverThePiecesAndRefusesWhatItDidNotPrint)
{
    // Bytes that look like the framing inside a file must not end it.
    const QByteArray tricky = "x\nvelto-check\nvelto-checked\nvelto-end\n";
    const QByteArray whole = batch({{kA, tricky}, {kB, "bee"}}) + "velto-unreadable " +
                             kC.toLatin1() + '\n' + "velto-large " + kD.toLatin1() + " 5000\n" +
                             "velto-end\n";
    const QStringList wholeFiles{kA + "=" + QString::fromLatin1(tricky), kB + "=bee", kC + "=-",
                                 kD + "=-"};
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
        {"an empty file reads as nothing",
         batch({{kA, {}}, {kB, "b"}}) + "velto-end\n",
         {kA + "=-", kB + "=b"},
         true,
         true},
        {"batches one after the other, told apart",
         batch({{kA, "a"}}) + "velto-unreadable " + kC.toLatin1() + "\n" + batch({{kB, "b"}}) +
             "velto-end\n",
         {kA + "=a", kC + "=-", kB + "=b"},
         true,
         true},
        {"a line told between a batch's files",
         "velto-file " + kA.toLatin1() + " 1 100\nvelto-unreadable " + kC.toLatin1() +
             "\nvelto-data\na\nvelto-check\n" + nowLine(kA, "1 100") + "velto-checked\nvelto-end\n",
         {kC + "=-", kA + "=a"},
         true,
         true},
        {"cut short", whole.left(whole.size() - 10), wholeFiles, true, false},
        {"cut inside a batch: none of it handed on", whole.left(120), {}, true, false},
        {"cut before the batch's check",
         whole.left(whole.indexOf("velto-checked")),
         {},
         true,
         false},
        // The race the check is for: a file that grew or shrank between the listing and
        // the reading shifts the bytes of every file after it.
        {"a file grew while it was read: no batch closes there",
         "velto-file " + kA.toLatin1() + " 2 100\nvelto-data\nabc\nvelto-check\n",
         {},
         false,
         false},
        {"a file changed size, the bytes still add up",
         batch({{kA, "a"}, {kB, "bb", "3 100"}, {kC, "c"}}),
         {kA + "=a"},
         false,
         false},
        {"a file written anew while it was read",
         batch({{kA, "a"}, {kB, "b", "1 101"}}),
         {kA + "=a"},
         false,
         false},
        {"a file gone after it was read", batch({{kA, "a", "gone"}, {kB, "b"}}), {}, false, false},
        {"a check of a file not in the batch",
         "velto-file " + kA.toLatin1() + " 1 100\nvelto-data\na\nvelto-check\n" +
             nowLine(kB, "1 100"),
         {},
         false,
         false},
        {"a check line twice",
         "velto-file " + kA.toLatin1() + " 1 100\nvelto-data\na\nvelto-check\n" +
             nowLine(kA, "1 100") + nowLine(kA, "1 100"),
         {},
         false,
         false},
        {"closed under another word",
         "velto-file " + kA.toLatin1() + " 1 100\nvelto-data\nx\nvelto-eof\n",
         {},
         false,
         false},
        {"files told without their bytes",
         "velto-file " + kA.toLatin1() + " 1 100\nvelto-end\n",
         {},
         false,
         false},
        {"bytes of no file", "velto-data\n", {}, false, false},
        {"larger than the limit", "velto-file " + kA.toLatin1() + " 1001 100\n", {}, false, false},
        {"a batch larger than told",
         "velto-file " + kA.toLatin1() + " 60 100\nvelto-file " + kB.toLatin1() + " 60 100\n",
         {},
         false,
         false},
        {"a single file may fill a batch of its own",
         batch({{kA, QByteArray(300, 'a')}}) + "velto-end\n",
         {kA + "=" + QString(300, QLatin1Char('a'))},
         true,
         true},
        {"a time that is no number", "velto-file " + kA.toLatin1() + " 1 soon\n", {}, false, false},
        {"the same file twice", batch({{kA, "1"}}) + batch({{kA, "2"}}), {kA + "=1"}, false, false},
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

// What the stream's shell text printed in the real /bin/sh, as the reader takes it apart.
// `prelude` runs first, in the same shell (a stand-in for what happens on the device).
struct ShellRead {
    QStringList files;
    bool accepted = false;
    bool complete = false;
    QString failure;
    qsizetype batches = 0;
};

ShellRead readByShell(const QString &root, qint64 batchBytes, const QString &prelude = {})
{
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"),
                 prelude + missionFilesStreamShellText(shellQuote(root), 300, batchBytes)});
    EXPECT_TRUE(shell.waitForFinished(30000));
    const QByteArray stream = shell.readAllStandardOutput();
    ShellRead out;
    MissionFileStreamReader reader(
        [&out](StreamedMissionFile file) {
            out.files << file.uuid + QLatin1Char('=') +
                             (file.bytes ? QString::number(file.bytes->size()) + " bytes"
                                         : QStringLiteral("-"));
        },
        300, batchBytes);
    out.accepted = reader.feed(stream);
    out.complete = reader.complete();
    out.failure = reader.failure();
    out.batches = stream.count("\nvelto-data\n");
    return out;
}

// The shell text over a real folder: UUID folders holding their file, in glob order; the
// rest left out; a file past the limit named but not sent; binary bytes unchanged; files
// in batches of the given size.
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
    writeFile(root + "/" + kD + "/" + kD + ".kmz", QByteArray(100, 'd'));
    writeFile(root + "/not-a-mission/not-a-mission.kmz", "x");

    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), missionFilesStreamShellText(shellQuote(root), 300)});
    ASSERT_TRUE(shell.waitForFinished(30000));
    QList<StreamedMissionFile> files;
    MissionFileStreamReader reader([&files](StreamedMissionFile file) { files << file; }, 300);
    ASSERT_TRUE(reader.feed(shell.readAllStandardOutput())) << reader.failure().toStdString();
    EXPECT_TRUE(reader.complete());
    // The large file is named while its batch is still being listed.
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(files[0].uuid, kB);
    EXPECT_EQ(files[0].bytes, std::nullopt);
    EXPECT_EQ(files[1].uuid, kA);
    EXPECT_EQ(files[1].bytes, binary);
    EXPECT_EQ(files[2].uuid, kD);
    EXPECT_EQ(files[2].bytes, QByteArray(100, 'd'));

    const QStringList sizes{kB + "=-", kA + "=256 bytes", kD + "=100 bytes"};
    for (const qint64 batchBytes : {qint64{300}, qint64{356}}) {
        SCOPED_TRACE("batches of " + std::to_string(batchBytes) + " bytes");
        const ShellRead read = readByShell(root, batchBytes);
        EXPECT_TRUE(read.complete) << read.failure.toStdString();
        EXPECT_EQ(read.files, sizes);
        EXPECT_EQ(read.batches, batchBytes < 356 ? 2 : 1);
    }

    QProcess missing;
    missing.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), missionFilesStreamShellText(shellQuote(root + "x"))});
    ASSERT_TRUE(missing.waitForFinished(30000));
    EXPECT_EQ(missing.readAllStandardOutput(), QByteArray("velto-end\n"));
}

// A file DJI Fly writes between the listing of its size and its reading: what came before
// it is handed on, the rest is refused (and then read file by file).
TEST(AdbMissionStream, AFileThatChangesBeforeItIsReadEndsTheStreamThere)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const QString &uuid : {kA, kB, kC})
        writeFile(root + "/" + uuid + "/" + uuid + ".kmz", QByteArray(10, 'x'));
    struct Case {
        const char *name;
        // Runs on the batch's second file just before the batch is read.
        const char *change;
        QStringList files;
    };
    const Case cases[] = {
        {"grown", "printf more >> \"$2\"", {}},
        {"shrunk", ": > \"$2\"", {}},
        {"written anew at the same size", "touch -d @1000000000 \"$2\"", {kA + "=10 bytes"}},
        {"gone", "rm \"$2\"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &uuid : {kA, kB, kC})
            writeFile(root + "/" + uuid + "/" + uuid + ".kmz", QByteArray(10, 'x'));
        const QString prelude = QStringLiteral("cat() { ") + QString::fromUtf8(c.change) +
                                QStringLiteral("; command cat \"$@\"; }; ");
        const ShellRead read = readByShell(root, 300, prelude);
        EXPECT_FALSE(read.accepted);
        EXPECT_FALSE(read.failure.isEmpty());
        EXPECT_EQ(read.files, c.files);
    }
    // Untouched, the same folder reads whole.
    for (const QString &uuid : {kA, kB, kC})
        writeFile(root + "/" + uuid + "/" + uuid + ".kmz", QByteArray(10, 'x'));
    EXPECT_EQ(readByShell(root, 300).files,
              (QStringList{kA + "=10 bytes", kB + "=10 bytes", kC + "=10 bytes"}));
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
                     batch({{kA, "mission a"}}) + "velto-file " + kB.toLatin1() +
                         " 9 100\nvelto-data\nmiss");
    EXPECT_FALSE(runTask(fake.transport().streamMissionFiles(fake.device(), root, sink)));
    EXPECT_EQ(seen, QStringList{kA + "=mission a"});
    EXPECT_TRUE(fake.logLines().last().contains(QStringLiteral("reading the rest file by file")))
        << fake.logLines().last().toStdString();
}
