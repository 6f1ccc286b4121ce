// The window with the transfer flows composed in as the application has them: a local row
// dropped on a device row passes the questions, shows both pictures and counts, and lands on
// the device, read back, with a backup behind it.

#include "drag_and_drop.h"
#include "mission_stage.h"

#include "app/devices/usb_watcher.h"
#include "app/mission_lists/mission_list_roles.h"
#include "app/transfers/transfer_controller.h"
#include "l10n/app_localizations.h"
#include "test_support.h"
#include "ui/home/home_toolbar.h"
#include "ui/home/transfer_strip.h"
#include "ui/missions/device_missions_panel.h"
#include "ui/missions/local_missions_panel.h"
#include "ui/missions/mission_list_view.h"

#include <QDirIterator>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPromise>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::readFile;
using velto::test::runTask;

using velto::test::dropOn;

namespace {

TEST(TransferWindow, ALocalRowDroppedOnADeviceRowOverwritesItAfterTheQuestions)
{
    test::MissionStage stage;
    const QDateTime older(QDate(2024, 4, 1), QTime(9, 0));
    const QByteArray newKmz = test::smallMissionKmz(7);
    const QByteArray oldKmz = test::smallMissionKmz(3);
    stage.addLocalFile("route.kmz", newKmz, older.addDays(30));
    stage.addDeviceMission(1, older.addDays(1), test::smallMissionKmz(), std::nullopt);
    const QString target = stage.addDeviceMission(2, older, oldKmz, std::nullopt);
    const QString targetPath = missionKmzPathIn(test::MissionStage::kRoot, target);
    app::TransferController &transfers = *stage.transfers;
    stage.useLocalFolder();
    stage.connectPhone();
    runTask(transfers.djiFlyCheck().refreshDjiFlyCheckState());
    // The in-memory phone has no ADB tool behind it: DJI Fly cannot be verified.
    EXPECT_TRUE(stage.window->toolbar()->djiFlyIndicator()->isVisible());

    // Proceed past the author warning, then confirm.
    stage.stack->prompts.answers.enqueue(1);
    stage.stack->prompts.answers.enqueue(1);
    ui::MissionListView *local = stage.panels->localPanel()->view();
    ui::MissionListView *device = stage.panels->devicePanel()->view();
    const QString dragged = local->model()->index(0, 0).data(app::PathRole).toString();
    std::unique_ptr<QMimeData> mime(ui::MissionListView::localMissionMimeData(dragged));
    dropOn(device->viewport(), device->visualRect(device->model()->index(1, 0)).center(),
           mime.get());

    ASSERT_TRUE(
        QTest::qWaitFor([&] { return stage.device->bytesOf(targetPath) == newKmz; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !transfers.isSendingMission(); }, 5000));
    const QList<app::Prompt> &asked = stage.stack->prompts.asked;
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0].title, "Mission source warning");
    EXPECT_EQ(asked[1].title, "Confirm overwrite?");
    EXPECT_EQ(asked[1].previews.size(), 2);
    EXPECT_EQ(asked[1].widthPx, 760);
    EXPECT_FALSE(stage.panels->deviceModel().rowActivity(target).has_value());
    EXPECT_EQ(stage.stack->prompts.notices.last().text, "Mission sent to device");
    QDirIterator backups(transfers.backupsRoot(), {"*.kmz"}, QDir::Files,
                         QDirIterator::Subdirectories);
    ASSERT_TRUE(backups.hasNext());
    EXPECT_EQ(readFile(backups.next()), oldKmz);
}

// A send of route.kmz onto the phone's only mission, answered past the author warning and
// the confirmation, held at its push.
struct HeldSend {
    explicit HeldSend(test::MissionStage &stage)
        : stage(stage)
    {
        const QDateTime older(QDate(2024, 4, 1), QTime(9, 0));
        local = stage.addLocalFile("route.kmz", test::smallMissionKmz(7), older);
        target = stage.addDeviceMission(1, older, oldKmz, std::nullopt);
        stage.useLocalFolder();
        stage.connectPhone();
        release.start();
        stage.device->pushGate = release.future();
        stage.stack->prompts.answers.enqueue(1);
        stage.stack->prompts.answers.enqueue(1);
        stage.transfers->onLocalMissionDropped(local, target);
    }
    bool held()
    {
        return QTest::qWaitFor([&] { return stage.device->pushHeld; }, 20000);
    }
    bool cancelled()
    {
        return QTest::qWaitFor([&] { return isCancelled(stage.device->cancellation); }, 20000);
    }
    QByteArray deviceKmz() const
    {
        return stage.device->bytesOf(missionKmzPathIn(test::MissionStage::kRoot, target));
    }

    test::MissionStage &stage;
    const QByteArray oldKmz = test::smallMissionKmz(3);
    QString local;
    QString target;
    QPromise<void> release;
};

TEST(TransferWindow, TheStripShowsTheStepAndEscapeCancelsBackToThePreviousMission)
{
    test::MissionStage stage;
    HeldSend send(stage);
    ASSERT_TRUE(send.held());
    auto *strip = stage.window->findChild<ui::TransferStrip *>();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->stepLabel()->text(), l10n::tr("transferSending") + "  route.kmz");
    EXPECT_TRUE(strip->cancelButton()->isEnabled());
    EXPECT_EQ(strip->cancelButton()->accessibleName(), "Cancel");

    stage.window->activateWindow();
    QTest::keyClick(stage.window, Qt::Key_Escape);
    ASSERT_TRUE(send.cancelled());
    send.release.finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stage.transfers->isSendingMission(); }, 20000));
    EXPECT_EQ(send.deviceKmz(), send.oldKmz);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(stage.stack->prompts.notices.last().text,
              "Cancelled; the device was restored to the previous version.");
}

TEST(TransferWindow, ClosingDuringATransferAsksThenCancelsAndWaitsForTheRestore)
{
    test::MissionStage stage;
    HeldSend send(stage);
    ASSERT_TRUE(send.held());

    // Let it run: the window stays.
    stage.window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage.stack->prompts.asked.size() == 3; }, 5000));
    EXPECT_EQ(stage.stack->prompts.asked.last().title, "A transfer is running");
    QTest::qWait(50);
    EXPECT_TRUE(stage.window->isVisible());
    EXPECT_FALSE(isCancelled(stage.device->cancellation));

    // Stop and close: cancelled, the previous mission back, then the window goes.
    stage.stack->prompts.answers.enqueue(1);
    stage.window->close();
    ASSERT_TRUE(send.cancelled());
    EXPECT_TRUE(stage.window->isVisible());
    send.release.finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stage.window->isVisible(); }, 20000));
    EXPECT_FALSE(stage.transfers->isSendingMission());
    EXPECT_EQ(send.deviceKmz(), send.oldKmz);
}

// The watcher asks every transport for its devices; over USB that query waits behind the
// push and may change the selection under the transfer.
TEST(TransferWindow, AWatcherTickWhileAPushIsHeldProbesNoDevice)
{
    test::MissionStage stage;
    const QDateTime older(QDate(2024, 4, 1), QTime(9, 0));
    const QString local = stage.addLocalFile("route.kmz", test::smallMissionKmz(7), older);
    const QString target = stage.addDeviceMission(1, older, test::smallMissionKmz(3), std::nullopt);
    stage.useLocalFolder();
    stage.connectPhone();
    app::UsbWatcher &watcher = *stage.stack->watcher;
    watcher.markStartupFinished();
    QPromise<void> release;
    release.start();
    stage.device->pushGate = release.future();
    stage.stack->prompts.answers.enqueue(1);
    stage.stack->prompts.answers.enqueue(1);
    stage.transfers->onLocalMissionDropped(local, target);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage.device->pushHeld; }, 20000));

    const int probesBefore = stage.device->deviceProbes;
    runTask(watcher.runTick());
    EXPECT_EQ(stage.device->deviceProbes, probesBefore);

    release.finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stage.transfers->isSendingMission(); }, 20000));
    runTask(watcher.runTick());
    EXPECT_GT(stage.device->deviceProbes, probesBefore);
}

} // namespace
