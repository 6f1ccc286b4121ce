/*
 * Runs the asynchronous operations that open mission details from a local file or from a device,
 * and checks what they report. OpenerFixture supplies services whose callbacks write to a
 * Recorder, and dialogs open as children of its home widget and are counted in its registry. A
 * test starts an operation, spins the event loop until a dialog opens or the operation ends, and
 * then reads the recorded events, logs and notes. An operation that opens a dialog stays
 * unfinished until that dialog is gone.
 */
#include "kmz_fixtures.h"
#include "local_tile_server.h"
#include "map_test_support.h"
#include "test_support.h"
#include "ui/mission_details_dialogs.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// KML coordinates are written longitude first, so these points lie near 47.38 north, 8.54 east.
QByteArray threeWaypointKmz()
{
    return test::makeKmz(test::wpmlDocument(test::placemark("8.5417,47.3769") +
                                            test::placemark("8.5450,47.3790") +
                                            test::placemark("8.5420,47.3810")));
}

// Records what the operations tell the home screen.
struct Recorder {
    QList<MissionDetailsEvent> events;
    QStringList logs;
    QStringList notes;
};

// The callbacks and the started operation keep pointers into this object, so it must stay in place
// and outlive the operation.
struct OpenerFixture {
    OpenerFixture()
    {
        home.resize(400, 300);
        home.show();
        services.sendEvent = [this](const MissionDetailsEvent &e) {
            recorder.events << e;
        };
        services.log = [this](const QString &line) {
            recorder.logs << line;
        };
        services.showNote = [this](const QString &text, int ms) {
            recorder.notes << text;
            // Every note in every test is held to the same three seconds on screen.
            EXPECT_EQ(ms, 3000);
        };
        // A fixed text keeps the results independent of locale and time zone.
        services.formatDateTimeExact = [](const QDateTime &) {
            return QStringLiteral("formatted");
        };
        showDetailsOn(services, &home, &registry,
                      test::testDialogOptions(server.urlTemplate(), cache.path()));
    }

    // Starts the operation and reports when it has ended.
    void start(QCoro::Task<void> task)
    {
        // Must be cleared before the task is wrapped, because an operation that never suspends
        // sets the flag before start returns.
        finished = false;
        // The task and the flag are passed as parameters, not captured: parameters live in the
        // coroutine frame, while captures would die with the temporary lambda at the end of this
        // statement. The returned task is dropped, and the coroutine runs on by itself.
        [](QCoro::Task<void> t, bool *done) -> QCoro::Task<void> {
            co_await std::move(t);
            *done = true;
        }(std::move(task), &finished);
    }

    test::LocalTileServer server;
    QTemporaryDir cache;
    QWidget home;
    MissionDetailsDialogRegistry registry;
    MissionDetailsServices services;
    Recorder recorder;
    bool finished = false;
};

// Makes a loader that yields a fixed result: nullopt for a failed read, or an array, possibly
// empty, for a completed one.
BytesLoader bytes(std::optional<QByteArray> value)
{
    return [value]() -> QCoro::Task<std::optional<QByteArray>> {
        // The value is handed over as a parameter for the same lifetime reason as in start, so a
        // pending read does not depend on the loader still existing. Each call gets its own copy.
        return [](std::optional<QByteArray> v) -> QCoro::Task<std::optional<QByteArray>> {
            co_return v;
        }(value);
    };
}

TEST(MissionDetailsOpeners, ALocalMissionOpensCountsAndClosesOnRequest)
{
    OpenerFixture f;
    QTemporaryDir dir;
    const QString path = test::writeFile(dir.filePath("route.kmz"), threeWaypointKmz());
    f.start(
        openLocalMissionDetails(f.services, {path, "route.kmz", QDateTime::currentDateTime()}, {}));
    // Parsing and opening need the event loop, so the test spins it for up to five seconds instead
    // of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.registry.openCount() == 1; }, 5000));
    auto *dialog = f.home.findChild<MissionDetailsDialog *>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("route.kmz"));
    ASSERT_EQ(f.recorder.events.size(), 1);
    EXPECT_EQ(f.recorder.events[0].name, QStringLiteral("mission_details_requested"));
    EXPECT_EQ(f.recorder.events[0].source, QStringLiteral("local_missions"));
    EXPECT_EQ(f.recorder.events[0].result, QStringLiteral("local"));
    // The operation is still waiting for its dialog, which lets the caller treat its end as the
    // closing of the details.
    EXPECT_FALSE(f.finished);

    EXPECT_TRUE(f.registry.closeTopMissionDetailsDialogIfOpen());
    // Closing the dialog only wakes the operation, so its end has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.finished; }, 5000));
    EXPECT_EQ(f.registry.openCount(), 0);
    EXPECT_FALSE(f.registry.closeTopMissionDetailsDialogIfOpen()); // nothing open: nothing happens
    EXPECT_TRUE(f.recorder.notes.isEmpty());
}

TEST(MissionDetailsOpeners, LocalFailuresReportEventLogAndNote)
{
    struct Case {
        const char *name;
        QByteArray content;
    };
    // The three inputs fail at different stages but must give the same message. Longitude 190 is
    // beyond the limit of 180, so that archive is readable yet holds no usable waypoint.
    const Case cases[] = {
        {"not a zip", "garbage"},
        {"no waypoints", test::makeKmz(test::wpmlDocument(test::placemark("190,47.3")))},
        {"missing file", {}},
    };
    for (const Case &c : cases) {
        OpenerFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.kmz");
        // Empty content marks the case of the missing file, so nothing is written and the path
        // leads nowhere.
        if (!c.content.isEmpty())
            test::writeFile(path, c.content);
        f.start(openLocalMissionDetails(f.services, {path, "bad.kmz", {}}, bytes(std::nullopt)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.finished; }, 5000)) << c.name;
        EXPECT_EQ(f.registry.openCount(), 0);
        // The request is recorded first and the failure second. The count is asserted because the
        // next line indexes the list.
        ASSERT_EQ(f.recorder.events.size(), 2) << c.name;
        const MissionDetailsEvent &fail = f.recorder.events[1];
        EXPECT_EQ(fail.name, QStringLiteral("mission_details_fail"));
        EXPECT_EQ(fail.result, QStringLiteral("exception"));
        EXPECT_EQ(fail.error, QStringLiteral("Unable to parse mission details from KMZ")) << c.name;
        // value returns a default pair when the entry is absent, so a short list fails the
        // comparison instead of crashing.
        EXPECT_EQ(fail.extra.value(0).first, QStringLiteral("mission_name"));
        EXPECT_EQ(fail.extra.value(1).second, path);
        EXPECT_EQ(
            f.recorder.logs,
            QStringList{"Local mission details error: Unable to parse mission details from KMZ"});
        ASSERT_EQ(f.recorder.notes.size(), 1);
        // Only part of the note is compared, so text around the message is allowed.
        EXPECT_TRUE(f.recorder.notes[0].contains(
            QStringLiteral("Unable to parse mission details from KMZ")));
    }
}

// Every block builds its own fixture, so events and logs from one scenario cannot leak into the
// next.
TEST(MissionDetailsOpeners, DeviceMissions)
{
    Device device;
    device.connectionType = ConnectionType::adb;
    Mission mission;
    mission.uuid = QStringLiteral("0b1c2d3e-1111-2222-3333-444455556666");
    mission.kmzPath = QStringLiteral("/sdcard/x/") + mission.uuid + QStringLiteral(".kmz");

    {
        OpenerFixture f; // no device selected
        f.start(openDeviceMissionDetails(f.services, std::nullopt, mission, {},
                                         bytes(threeWaypointKmz())));
        // Checked without waiting: with no device the operation ends inside start, leaving no
        // event even though a working loader was given.
        EXPECT_TRUE(f.finished);
        EXPECT_TRUE(f.recorder.events.isEmpty());
    }
    {
        OpenerFixture f; // no mission service
        f.start(openDeviceMissionDetails(f.services, device, mission, {}, {}));
        EXPECT_TRUE(f.finished);
        // Without loaders there is a log line and the request event, but no failure event. This
        // too ends before start returns.
        EXPECT_EQ(f.recorder.logs, QStringList{"Mission service not configured for ADB."});
        ASSERT_EQ(f.recorder.events.size(), 1);
        EXPECT_EQ(f.recorder.events[0].result, QStringLiteral("adb"));
    }
    {
        OpenerFixture f; // unreadable
        // The second loader completes with no bytes, which counts as unreadable just as a failed
        // read would.
        f.start(openDeviceMissionDetails(f.services, device, mission, bytes(std::nullopt),
                                         bytes(QByteArray())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.finished; }, 5000));
        ASSERT_EQ(f.recorder.events.size(), 2);
        EXPECT_EQ(f.recorder.events[1].error,
                  QStringLiteral("Mission KMZ not readable from device"));
        EXPECT_EQ(f.recorder.events[1].source, QStringLiteral("device_missions"));
        EXPECT_TRUE(f.recorder.events[1].device.has_value());
        EXPECT_EQ(f.recorder.events[1].extra.value(0),
                  std::make_pair(QStringLiteral("mission_uuid"), mission.uuid));
        EXPECT_EQ(f.recorder.logs,
                  QStringList{"Mission details error: Mission KMZ not readable from device"});
    }
    {
        OpenerFixture f; // opens with the uuid as title and the device path
        // The first loader yields nothing here and the dialog still opens, so only the second
        // one's bytes are essential.
        f.start(openDeviceMissionDetails(f.services, device, mission, bytes(std::nullopt),
                                         bytes(threeWaypointKmz())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.registry.openCount() == 1; }, 5000));
        auto *dialog = f.home.findChild<MissionDetailsDialog *>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), mission.uuid);
        dialog->reject();
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.finished; }, 5000));
        EXPECT_EQ(f.registry.openCount(), 0);
    }
}

TEST(MissionDetailsOpeners, ClosingTheHomeScreenWhileOpenEndsTheOperation)
{
    auto f = std::make_unique<OpenerFixture>();
    QTemporaryDir dir;
    const QString path = test::writeFile(dir.filePath("route.kmz"), threeWaypointKmz());
    bool finished = false;
    f->start(openLocalMissionDetails(f->services, {path, "route.kmz", {}}, {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->registry.openCount() == 1; }, 5000));
    // Deleting the dialog removes it without accept or reject, as happens to a child when its
    // parent is destroyed. The operation waiting on it must still resume, or the wait below times
    // out.
    delete f->home.findChild<MissionDetailsDialog *>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f->finished; }, 5000));
    (void)finished;
}

} // namespace
