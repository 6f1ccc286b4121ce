// The one-run listing of a waypoint root: its reader on hand-made output, and the shell
// text itself run by the real /bin/sh through the fake adb over a device folder.
#include "fake_adb_device.h"

#include "transports/adb/adb_root_walk.h"
#include "transports/adb/adb_shell.h"

#include "core/errors.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::adb;
using velto::test::FakeAdbDevice;
using velto::test::runTask;
using velto::test::writeFile;

namespace {

const QString kUuidA = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000a");
const QString kUuidB = QStringLiteral("0A1B2C3D-0000-4000-8000-00000000000B");
const QString kUuidC = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000c");
const QString kUuidD = QStringLiteral("0a1b2c3d-0000-4000-8000-00000000000d");

QString timeText(const std::optional<QDateTime> &time)
{
    return time ? QString::number(time->toSecsSinceEpoch()) : QStringLiteral("-");
}

// "root=1 | name k m t p | ..." or "unreadable".
QString described(const std::optional<WaypointRootListing> &listing)
{
    if (!listing)
        return QStringLiteral("unreadable");
    QStringList parts{QStringLiteral("root=") + (listing->rootExists ? "1" : "0")};
    for (const WaypointRootFolder &folder : listing->folders) {
        parts << QStringList{folder.name, folder.hasMissionFile ? "1" : "0",
                             timeText(folder.missionFileTime), timeText(folder.folderTime),
                             folder.previewExtension.isEmpty() ? "-" : folder.previewExtension}
                     .join(QLatin1Char(' '));
    }
    return parts.join(QStringLiteral(" | "));
}

} // namespace

TEST(AdbRootWalk, ReadsOnlyCompleteWellFormedOutput)
{
    struct Case {
        const char *name;
        const char *output;
        const char *expected;
    };
    const Case cases[] = {
        {"empty root", "velto-walk 1\nvelto-end\n", "root=1"},
        {"missing root", "velto-walk 0\nvelto-end\n", "root=0"},
        {"folders in order, times joined by name",
         "velto-walk 1\nF b 1 png\nF a 0 -\nT 1700000000 b\nT 1700000000 b/b.kmz\nF c 1 jpeg\n"
         "T 1600000000 c\nvelto-end\n",
         "root=1 | b 1 1700000000 - png | a 0 - - - | c 1 - 1600000000 jpeg"},
        {"times before their folder", "velto-walk 1\nT 5 a/a.kmz\nF a 1 jpg\nvelto-end\n",
         "root=1 | a 1 5 - jpg"},
        {"terminal line ends and blank lines",
         "\r\nvelto-walk 1\r\nF a 1 jpg\r\nT 5 a/a.kmz\r\n\r\nvelto-end\r\n",
         "root=1 | a 1 5 - jpg"},
        {"no time read", "velto-walk 1\nF a 1 -\nvelto-end\n", "root=1 | a 1 - - -"},
        {"nothing at all", "", "unreadable"},
        {"cut short", "velto-walk 1\nF a 1 jpg\n", "unreadable"},
        {"no header", "F a 1 jpg\nvelto-end\n", "unreadable"},
        {"unknown header", "velto-walk 2\nvelto-end\n", "unreadable"},
        {"shell error in between", "velto-walk 1\nsh: stat: not found\nvelto-end\n", "unreadable"},
        {"a field too many", "velto-walk 1\nF a 1 5 jpg\nvelto-end\n", "unreadable"},
        {"a field missing", "velto-walk 1\nF a 1\nvelto-end\n", "unreadable"},
        {"odd mission flag", "velto-walk 1\nF a 2 jpg\nvelto-end\n", "unreadable"},
        {"odd preview", "velto-walk 1\nF a 1 gif\nvelto-end\n", "unreadable"},
        {"folders under a missing root", "velto-walk 0\nF a 1 -\nvelto-end\n", "unreadable"},
        {"a time that is no number", "velto-walk 1\nF a 1 -\nT soon a/a.kmz\nvelto-end\n",
         "unreadable"},
        {"a time of no listed folder", "velto-walk 1\nF a 1 -\nT 5 b/b.kmz\nvelto-end\n",
         "unreadable"},
        {"a time of a folder without its file", "velto-walk 1\nF a 0 -\nT 5 a\nvelto-end\n",
         "unreadable"},
        {"a time of another file", "velto-walk 1\nF a 1 -\nT 5 a/b.kmz\nvelto-end\n", "unreadable"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(described(parseWaypointRootWalk(QString::fromUtf8(c.output))),
                  QString::fromUtf8(c.expected))
            << c.name;
    }
}

TEST(AdbRootWalk, OneRunSeesTheRootAsTheStepByStepOperationsDo)
{
    FakeAdbDevice fake;
    AdbTransport &adb = fake.transport();
    const Device device = fake.device();
    // Quotes, blanks and a command substitution in the root must reach the shell as text.
    const QString root = QStringLiteral("/sdcard/Android/it's a \"root\" $(id)/Waypoint");
    const auto host = [&](const QString &remote) {
        return fake.hostPath(root + remote);
    };
    const auto setTime = [](const QString &path, qint64 seconds) {
        EXPECT_EQ(QProcess::execute(
                      QStringLiteral("touch"),
                      {QStringLiteral("-d"), QStringLiteral("@") + QString::number(seconds), path}),
                  0);
    };

    writeFile(host("/" + kUuidA + "/" + kUuidA + ".kmz"), "a");
    setTime(host("/" + kUuidA + "/" + kUuidA + ".kmz"), 1700000000);
    writeFile(host("/map_preview/" + kUuidA + "/" + kUuidA + ".png"), "png");
    writeFile(host("/" + kUuidB + "/" + kUuidB + ".kmz"), "b");
    setTime(host("/" + kUuidB + "/" + kUuidB + ".kmz"), 1600000000);
    writeFile(host("/map_preview/" + kUuidB + "/" + kUuidB + ".jpeg"), "jpeg");
    writeFile(host("/map_preview/" + kUuidB + "/" + kUuidB + ".jpg"), "jpg");
    // No mission file; a mission "file" that is a folder.
    QDir().mkpath(host("/" + kUuidC));
    QDir().mkpath(host("/" + kUuidD + "/" + kUuidD + ".kmz"));
    // Not missions: odd names, a loose file named like a mission folder.
    QDir().mkpath(host("/it's odd"));
    QDir().mkpath(host("/F 1 2 3 4 5"));
    QDir().mkpath(host("/line\nbreak"));
    writeFile(host("/0a1b2c3d-0000-4000-8000-0000000000ff"), "loose");

    fake.clearCalls();
    const std::optional<WaypointRootListing> listing = runTask(adb.listWaypointRoot(device, root));
    EXPECT_EQ(fake.calls().size(), 1);
    ASSERT_TRUE(listing.has_value());
    EXPECT_TRUE(listing->rootExists);
    // The shell's own glob order, as listDirectories() lists the folders.
    const QStringList listed = runTask(adb.listDirectories(device, root));
    QStringList expectedOrder;
    for (const QString &name : listed) {
        if (name.size() == 36 && !name.contains(QLatin1Char(' ')))
            expectedOrder << name;
    }
    QStringList names;
    for (const WaypointRootFolder &folder : listing->folders)
        names << folder.name;
    EXPECT_EQ(names, expectedOrder);

    QStringList lines;
    for (const WaypointRootFolder &folder : listing->folders) {
        WaypointRootListing one;
        one.rootExists = true;
        one.folders << folder;
        lines << described(one).mid(9);
    }
    lines.sort();
    EXPECT_EQ(lines, (QStringList{kUuidB + " 1 1600000000 - jpg", kUuidA + " 1 1700000000 - png",
                                  kUuidC + " 0 - - -", kUuidD + " 0 - - -"}));

    QDir().mkpath(fake.hostPath(QStringLiteral("/sdcard/empty")));
    EXPECT_EQ(described(runTask(adb.listWaypointRoot(device, QStringLiteral("/sdcard/empty")))),
              QStringLiteral("root=1"));
    EXPECT_EQ(described(runTask(adb.listWaypointRoot(device, QStringLiteral("/sdcard/none")))),
              QStringLiteral("root=0"));
}

// Past one `stat`'s share of folders the times still reach every folder, in one run.
TEST(AdbRootWalk, EveryFolderOfALargeRootGetsItsTime)
{
    FakeAdbDevice fake;
    const QString root = QStringLiteral("/sdcard/Waypoint");
    const int count = kWalkStatFolders + 2;
    for (int i = 0; i < count; ++i) {
        const QString uuid =
            QStringLiteral("0a1b2c3d-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0'));
        writeFile(fake.hostPath(root + "/" + uuid + "/" + uuid + ".kmz"), "m");
    }
    fake.clearCalls();
    const std::optional<WaypointRootListing> listing =
        runTask(fake.transport().listWaypointRoot(fake.device(), root));
    EXPECT_EQ(fake.calls().size(), 1);
    ASSERT_TRUE(listing.has_value());
    ASSERT_EQ(listing->folders.size(), count);
    for (const WaypointRootFolder &folder : listing->folders) {
        EXPECT_TRUE(folder.hasMissionFile) << folder.name.toStdString();
        EXPECT_TRUE(folder.missionFileTime.has_value()) << folder.name.toStdString();
    }
}

TEST(AdbRootWalk, UnreadableAnswerIsLoggedAndLeavesTheStepByStepWalk)
{
    FakeAdbDevice fake;
    const QString root = QStringLiteral("/sdcard/Waypoint");
    fake.answer(QStringLiteral("SER1"), waypointRootWalkShellText(shellQuote(root)),
                QStringLiteral("/system/bin/sh: syntax error: unexpected '('\n"), 2);
    EXPECT_EQ(runTask(fake.transport().listWaypointRoot(fake.device(), root)), std::nullopt);
    ASSERT_FALSE(fake.logLines().isEmpty());
    EXPECT_TRUE(fake.logLines().last().contains(QStringLiteral("walking the folders one by one")))
        << fake.logLines().last().toStdString();
}

TEST(AdbRootWalk, ADeviceThatIsGoneRaisesWithTheListing)
{
    FakeAdbDevice fake;
    // A missing adb program: walking folder by folder would only fail again.
    AdbTransport missing(fake.scratch(QStringLiteral("no-such-adb")), fake.session());
    EXPECT_THROW(runTask(missing.listWaypointRoot(fake.device(), QStringLiteral("/sdcard/x"))),
                 CommandFailure);
}
