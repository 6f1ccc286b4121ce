// The window with the transfer flows composed in as the application has them: a local row
// dropped on a device row passes the questions, shows both pictures and counts, and lands on
// the device, read back, with a backup behind it.

#include "mission_stage.h"

#include "app/mission_lists/mission_list_roles.h"
#include "app/transfers/transfer_controller.h"
#include "test_support.h"
#include "ui/home/home_toolbar.h"
#include "ui/missions/device_missions_panel.h"
#include "ui/missions/local_missions_panel.h"
#include "ui/missions/mission_list_view.h"

#include <QDirIterator>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velto;
using velto::test::readFile;
using velto::test::runTask;

namespace {

void dropOn(QWidget *target, const QPoint &pos, QMimeData *mime)
{
    QDragEnterEvent enter(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(pos), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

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
    EXPECT_EQ(asked[1].pictures.size(), 2);
    EXPECT_EQ(asked[1].widthPx, 760);
    EXPECT_FALSE(stage.panels->deviceModel().rowActivity(target).has_value());
    EXPECT_EQ(stage.stack->prompts.notices.last().text, "Mission sent to device");
    QDirIterator backups(transfers.backupsRoot(), {"*.kmz"}, QDir::Files,
                         QDirIterator::Subdirectories);
    ASSERT_TRUE(backups.hasNext());
    EXPECT_EQ(readFile(backups.next()), oldKmz);
}

} // namespace
