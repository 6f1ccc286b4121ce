// Following adb's stream of device states: the stream's framing, and the tracker over the
// fake adb, started only once a run reached the server and telling each change after the
// state it opened with.
#include "fake_adb_device.h"

#include "transports/adb/adb_device_tracker.h"

#include <QPointer>
#include <QProcess>
#include <QTest>

#include <csignal>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::adb;
using velto::test::FakeAdbDevice;
using velto::test::runTask;

TEST(AdbDeviceTracker, TakesWholeDeviceListsOnly)
{
    struct Case {
        const char *name;
        QByteArray stream;
        int lists;
        QByteArray left;
    };
    const Case cases[] = {
        {"no device", "0000", 1, ""},
        {"two lists", "000cSER1\tdevice\n0012SER1\tunauthorized\n", 2, ""},
        {"a list cut short", "000cSER1\tdev", 0, "000cSER1\tdev"},
        {"a whole list and a cut one", "0000000c", 1, "000c"},
        {"not a length", "zzzzSER1", -1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray buffer = c.stream;
        EXPECT_EQ(AdbDeviceTracker::takeDeviceLists(buffer), c.lists);
        if (c.lists >= 0) {
            EXPECT_EQ(buffer, c.left);
        }
    }
}

TEST(AdbDeviceTracker, FollowsOnceTheServerAnsweredAndTellsEachChange)
{
    FakeAdbDevice fake;
    fake.setListing(QStringLiteral("SER1 unauthorized usb:1-1 transport_id:1"));
    int changes = 0;
    fake.transport().followDeviceChanges([&changes] { ++changes; });

    const auto trackerRuns = [&fake] {
        int runs = 0;
        for (const auto &call : fake.calls())
            runs += call.argv.contains(QStringLiteral("track-devices")) ? 1 : 0;
        return runs;
    };
    QTest::qWait(300);
    EXPECT_EQ(trackerRuns(), 0) << "nothing ran yet, so no server is known to be up";

    runTask(fake.transport().getConnectedDevices());
    ASSERT_TRUE(QTest::qWaitFor([&] { return trackerRuns() == 1; }, 10000));
    // The list the stream opens with is the state now, not a change.
    QTest::qWait(500);
    EXPECT_EQ(changes, 0);

    // The pilot taps "Allow USB debugging".
    fake.setListing(QStringLiteral("SER1 device usb:1-1 model:Pixel transport_id:1"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 10000));
    // More runs do not start a second tracker.
    runTask(fake.transport().getConnectedDevices());
    QTest::qWait(300);
    EXPECT_EQ(trackerRuns(), 1);
}

// At exit the stream is killed and left to end by itself; it still ends, and its process
// is reaped and freed.
TEST(AdbDeviceTracker, GoingAwayLeavesNoStreamBehind)
{
    FakeAdbDevice fake;
    auto tracker = std::make_unique<AdbDeviceTracker>(fake.session());
    runTask(fake.transport().getConnectedDevices());
    QPointer<QProcess> stream;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            stream = tracker->findChild<QProcess *>();
            return stream && stream->state() == QProcess::Running;
        },
        10000));
    const qint64 pid = stream->processId();
    ASSERT_GT(pid, 0);

    tracker.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stream.isNull(); }, 10000));
    EXPECT_EQ(::kill(static_cast<pid_t>(pid), 0), -1) << "the stream's process is still there";
}
