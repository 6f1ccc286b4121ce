// The mission panels on screen: the list states, the context menus opened where the
// pointer pressed, files dropped from the file manager, a local row dropped on a device
// row, and the application's wiring from the start-up folder to the filled list.

#include "app/mission_lists/mission_list_roles.h"
#include "drag_and_drop.h"
#include "l10n/app_localizations.h"
#include "mission_stage.h"
#include "test_support.h"
#include "ui/home/home_status_bar.h"
#include "ui/map/details_header_parts.h"
#include "ui/map/map_view.h"
#include "ui/mission_details_dialog.h"
#include "ui/missions/device_missions_panel.h"
#include "ui/missions/local_missions_panel.h"
#include "ui/missions/mission_list_frame.h"
#include "ui/missions/mission_list_view.h"
#include "ui/missions/progress_ring.h"

#include <QAccessible>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPromise>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <qcoro/qcorofuture.h>

#include <gtest/gtest.h>

using namespace velto;
using Frame = ui::MissionListFrame;

using velto::test::dropOn;

namespace {

const QDateTime kOlder(QDate(2024, 4, 1), QTime(9, 0));
const QDateTime kNewer(QDate(2025, 5, 1), QTime(9, 0));

QPoint rowCentre(ui::MissionListView *view, int row)
{
    return view->visualRect(view->model()->index(row, 0)).center();
}

QAccessible::Role accessibleRoleOf(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->role() : QAccessible::NoRole;
}

QStringList menuTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text() + (action->isEnabled() ? "" : " (off)");
    return texts;
}

} // namespace

TEST(MissionPanels, DeviceListShowsLoadingThenRowsAndItsEmptyTexts)
{
    test::MissionStage stage;
    ui::DeviceMissionsPanel *panel = stage.panels->devicePanel();
    // No device: the panel asks for one.
    EXPECT_EQ(panel->listFrame()->state(), Frame::State::message);
    EXPECT_EQ(panel->listFrame()->shownText(), "Connect a device to view missions.");

    // An ADB phone without missions: the list's own text.
    stage.connectPhone();
    EXPECT_EQ(panel->listFrame()->state(), Frame::State::message);
    EXPECT_EQ(panel->listFrame()->shownText(), "No missions found for the selected device.");

    // While a load runs with no rows yet: the progress text, and refresh is off.
    stage.addDeviceMission(1, kOlder, test::smallMissionKmz(), std::nullopt);
    QPromise<void> gate;
    gate.start();
    stage.device->gate = gate.future();
    bool done = false;
    [](ui::MissionPanels *panels, bool *finished) -> QCoro::Task<void> {
        co_await panels->deviceMissions().loadMissionsForSelectedDevice(true);
        *finished = true;
    }(stage.panels, &done);
    stage.settle();
    ASSERT_TRUE(stage.panels->deviceMissions().isLoading());
    EXPECT_EQ(panel->listFrame()->state(), Frame::State::loading);
    EXPECT_EQ(panel->listFrame()->shownText(), "Loading missions from device...");
    EXPECT_FALSE(panel->refreshButton()->isEnabled());
    EXPECT_TRUE(panel->busyIndicator()->isVisible());

    gate.finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    stage.device->gate.reset();
    stage.settle();
    EXPECT_EQ(panel->listFrame()->state(), Frame::State::rows);
    EXPECT_EQ(stage.panels->deviceModel().rowCount(), 1);
    EXPECT_TRUE(panel->refreshButton()->isEnabled());
    EXPECT_FALSE(panel->busyIndicator()->isVisible());

    // The phone goes away: its missions go with it.
    stage.device->devices.clear();
    stage.connectPhone();
    EXPECT_EQ(stage.panels->deviceModel().rowCount(), 0);
    EXPECT_EQ(panel->listFrame()->shownText(), "Connect a device to view missions.");
    EXPECT_FALSE(panel->refreshButton()->isEnabled());
}

TEST(MissionPanels, AChosenLocalFolderFillsTheLocalList)
{
    test::MissionStage stage;
    ui::LocalMissionsPanel *panel = stage.panels->localPanel();
    stage.useLocalFolder();
    EXPECT_EQ(panel->listFrame()->state(), Frame::State::message);
    EXPECT_EQ(panel->listFrame()->shownText(), "No KMZ files found in the selected folder.");
    EXPECT_EQ(panel->title()->toolTip(), stage.localFolder.path());

    QTemporaryDir other;
    test::writeFile(other.filePath("older.kmz"), test::smallMissionKmz(2));
    test::writeFile(other.filePath("newer.kmz"), test::smallMissionKmz(5));
    {
        QFile older(other.filePath("older.kmz"));
        ASSERT_TRUE(older.open(QIODevice::ReadWrite));
        older.setFileTime(kOlder, QFileDevice::FileModificationTime);
    }
    stage.stack->prompts.folders.enqueue(other.path());
    QTest::mouseClick(panel->browseButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage.panels->localModel().rowCount() == 2; }, 5000));
    stage.settle();
    EXPECT_EQ(panel->listFrame()->state(), Frame::State::rows);
    EXPECT_EQ(panel->title()->toolTip(), other.path());
    EXPECT_TRUE(stage.window->homeStatusBar()->localPathText().contains(other.path()));
    EXPECT_TRUE(stage.window->homeStatusBar()->localText().contains("2"));
    const QModelIndex first = stage.panels->localModel().index(0, 0);
    EXPECT_EQ(first.data(app::NameRole).toString(), "newer.kmz");
    EXPECT_EQ(first.data(app::WaypointTextRole).toString(), "5");
    EXPECT_TRUE(first.data(app::SelectedRole).toBool());

    // The window's minute tick redraws the ages.
    QSignalSpy redrawn(&stage.panels->localModel(), &QAbstractItemModel::dataChanged);
    emit stage.stack->home->relativeTimeTick();
    ASSERT_EQ(redrawn.size(), 1);
    EXPECT_EQ(redrawn.at(0).at(2).value<QList<int>>(), QList<int>{app::DateTextRole});
}

TEST(MissionPanels, ContextMenusOpenWherePressedAndActOnThePressedRow)
{
    test::MissionStage stage;
    // The offscreen screen is small; keep the rows on it.
    stage.window->resize(780, 560);
    stage.window->move(0, 0);
    stage.addLocalFile("a.kmz", test::smallMissionKmz(), kNewer);
    stage.addLocalFile("b.kmz", test::smallMissionKmz(), kOlder);
    const QString newest = stage.addDeviceMission(1, kNewer, test::smallMissionKmz(), "jpeg");
    const QString older = stage.addDeviceMission(2, kOlder, test::smallMissionKmz(), std::nullopt);
    stage.useLocalFolder();
    stage.connectPhone();

    // Local: a right press on the second row selects it and opens the four entries there.
    ui::MissionListView *local = stage.panels->localPanel()->view();
    const QPoint localPress = rowCentre(local, 1) - QPoint(local->width() / 2 - 30, 0);
    QSignalSpy sends(&stage.panels->library(), &app::LocalLibrary::sendToDeviceRequested);
    QTest::mousePress(local->viewport(), Qt::RightButton, {}, localPress);
    QMenu *menu = stage.panels->localPanel()->contextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), local->viewport()->mapToGlobal(localPress));
    EXPECT_EQ(menuTexts(menu), QStringList({"Send to device (overwrite)", "Download preview image",
                                            "Details", "Delete mission"}));
    EXPECT_EQ(menu->actionGeometry(menu->actions().first()).height(), 48);
    EXPECT_EQ(stage.panels->library().selectedMission()->name, "b.kmz");
    menu->actions().first()->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sends.size() == 1; }, 2000));
    EXPECT_EQ(sends.at(0).at(0).value<app::LocalMission>().name, "b.kmz");

    // Device: the menu of the older row leaves the selection on the newest, and its preview
    // entry is off without a preview.
    ui::MissionListView *device = stage.panels->devicePanel()->view();
    const QPoint devicePress = rowCentre(device, 1) - QPoint(device->width() / 2 - 30, 0);
    QSignalSpy downloads(&stage.panels->deviceMissions(),
                         &app::DeviceMissionsController::downloadKmzRequested);
    QTest::mousePress(device->viewport(), Qt::RightButton, {}, devicePress);
    menu = stage.panels->devicePanel()->contextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->pos(), device->viewport()->mapToGlobal(devicePress));
    EXPECT_EQ(menuTexts(menu), QStringList({"Send to local missions (add)", "Details",
                                            "Download preview image (off)",
                                            l10n::tr(QStringLiteral("restorePreviousVersion"))}));
    EXPECT_EQ(stage.panels->deviceMissions().selectedMission()->uuid, newest);
    menu->actions().first()->trigger();
    ASSERT_EQ(downloads.size(), 1);
    EXPECT_EQ(downloads.at(0).at(0).value<Mission>().uuid, older);
    menu->close();

    // A long press opens the menu too, at the press.
    device->setLongPressMs(0);
    QTest::mousePress(device->viewport(), Qt::LeftButton, {}, devicePress);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return stage.panels->devicePanel()->contextMenu() != nullptr; }, 2000));
    EXPECT_EQ(stage.panels->devicePanel()->contextMenu()->pos(),
              device->viewport()->mapToGlobal(devicePress));
    QTest::mouseRelease(device->viewport(), Qt::LeftButton, {}, devicePress);
    stage.panels->devicePanel()->contextMenu()->close();

    // The keyboard opens the menu of the row it stands on.
    device->setFocus();
    QTest::keyClick(device, Qt::Key_Down);
    QTest::keyClick(device, Qt::Key_Menu);
    menu = stage.panels->devicePanel()->contextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(
        device->viewport()->rect().contains(device->viewport()->mapFromGlobal(menu->pos())));
    EXPECT_EQ(device->currentIndex().row(), 1);
}

TEST(MissionPanels, DroppedKmzFilesAreCopiedAndOthersRefused)
{
    test::MissionStage stage;
    stage.useLocalFolder();
    QTemporaryDir outside;
    const QString kmz = test::writeFile(outside.filePath("route.kmz"), test::smallMissionKmz());
    const QString text = test::writeFile(outside.filePath("notes.txt"), "not a mission");
    ui::LocalMissionsPanel *panel = stage.panels->localPanel();

    // A row of the list dragged back onto it is not a file to add.
    std::unique_ptr<QMimeData> own(ui::MissionListView::localMissionMimeData(kmz));
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, own.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &enter);
    EXPECT_FALSE(enter.isAccepted());

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(text), QUrl::fromLocalFile(kmz)});
    dropOn(panel, QPoint(40, 40), &files);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage.panels->localModel().rowCount() == 1; }, 5000));
    EXPECT_TRUE(QFileInfo::exists(stage.localFolder.filePath("route.kmz")));
    EXPECT_FALSE(QFileInfo::exists(stage.localFolder.filePath("notes.txt")));
    ASSERT_EQ(stage.stack->prompts.notices.size(), 1);
    EXPECT_EQ(stage.stack->prompts.notices.at(0).text, "Only KMZ files can be added: notes.txt");
}

TEST(MissionPanels, ALocalRowDroppedOnADeviceRowIsReportedWithBothIdentities)
{
    test::MissionStage stage;
    const QString path = stage.addLocalFile("a.kmz", test::smallMissionKmz(), kNewer);
    stage.addDeviceMission(1, kNewer, test::smallMissionKmz(), std::nullopt);
    const QString target = stage.addDeviceMission(2, kOlder, test::smallMissionKmz(), std::nullopt);
    stage.useLocalFolder();
    stage.connectPhone();
    QSignalSpy dropped(stage.panels, &ui::MissionPanels::localMissionDropped);

    // What the local list's drag carries, for its first row.
    ui::MissionListView *local = stage.panels->localPanel()->view();
    const QString dragged = local->model()->index(0, 0).data(app::PathRole).toString();
    ASSERT_EQ(dragged, path);
    ui::MissionListView *device = stage.panels->devicePanel()->view();
    std::unique_ptr<QMimeData> mime(ui::MissionListView::localMissionMimeData(dragged));
    dropOn(device->viewport(), rowCentre(device, 1), mime.get());
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toString(), path);
    EXPECT_EQ(dropped.at(0).at(1).toString(), target);
    EXPECT_FALSE(device->dropTarget().isValid());

    // Below the rows there is no mission to drop on.
    dropOn(device->viewport(), QPoint(20, device->viewport()->height() - 5), mime.get());
    EXPECT_EQ(dropped.size(), 1);
}

TEST(MissionPanels, ARowActivityTurnsARingOnThatRowOnly)
{
    test::MissionStage stage;
    const QString first = stage.addDeviceMission(1, kNewer, test::smallMissionKmz(), std::nullopt);
    stage.addDeviceMission(2, kOlder, test::smallMissionKmz(), std::nullopt);
    stage.connectPhone();
    app::DeviceMissionListModel &model = stage.panels->deviceModel();
    ui::MissionListView *view = stage.panels->devicePanel()->view();
    EXPECT_FALSE(view->missionDelegate()->isAnimating(model.index(0, 0)));

    model.setRowActivity(first, QStringLiteral("Sending..."));
    EXPECT_EQ(model.index(0, 0).data(app::ActivityRole).toString(), "Sending...");
    EXPECT_TRUE(model.index(1, 0).data(app::ActivityRole).isNull());
    EXPECT_TRUE(view->missionDelegate()->isAnimating(model.index(0, 0)));
    EXPECT_FALSE(view->missionDelegate()->isAnimating(model.index(1, 0)));
    view->viewport()->repaint();
    EXPECT_TRUE(view->isAnimating());

    // It survives a reload of the list and ends when cleared.
    test::runTask(stage.panels->deviceMissions().loadMissionsForSelectedDevice());
    EXPECT_EQ(model.index(0, 0).data(app::ActivityRole).toString(), "Sending...");
    model.setRowActivity(first, std::nullopt);
    EXPECT_TRUE(model.index(0, 0).data(app::ActivityRole).isNull());
    view->viewport()->repaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isAnimating(); }, 1000));
}

TEST(MissionPanels, DetailsFromEitherListOpensTheMissionDetailsDialog)
{
    // Tiles from a closed local port: the map shows its plain background at once.
    test::ScopedEnv tiles("VELTOLINK_TILE_URL", "http://127.0.0.1:9/{z}/{x}/{y}.png");
    test::MissionStage stage;
    stage.addLocalFile("a.kmz", test::smallMissionKmz(5), kNewer);
    stage.addDeviceMission(1, kNewer, test::smallMissionKmz(4), std::nullopt);
    stage.useLocalFolder();
    stage.connectPhone();
    ASSERT_EQ(stage.panels->localModel().rowCount(), 1);
    ASSERT_EQ(stage.panels->deviceModel().rowCount(), 1);
    MissionDetailsDialogRegistry &dialogs = stage.services->detailsDialogs();

    // True when a details dialog opened over the window; closes it again.
    const auto openedAndClosed = [&] {
        if (!QTest::qWaitFor([&] { return dialogs.openCount() == 1; }, 10000))
            return false;
        const QList<MissionDetailsDialog *> shown =
            stage.window->findChildren<MissionDetailsDialog *>();
        const bool visible = !shown.isEmpty() && shown.first()->isVisible();
        if (visible) {
            // Assistive tools read the header as labels and name the pictures.
            for (ElidedLabel *label : shown.first()->findChildren<ElidedLabel *>()) {
                EXPECT_EQ(accessibleRoleOf(label), QAccessible::StaticText);
                EXPECT_FALSE(label->accessibleName().isEmpty());
            }
            auto *preview = shown.first()->findChild<PreviewBox *>();
            auto *map = shown.first()->findChild<MapView *>();
            EXPECT_TRUE(preview && map);
            if (preview && map) {
                EXPECT_EQ(accessibleRoleOf(preview), QAccessible::Graphic);
                EXPECT_EQ(preview->accessibleName(), "Preview");
                EXPECT_EQ(accessibleRoleOf(map), QAccessible::Graphic);
                EXPECT_EQ(map->accessibleName(), "Mission map");
            }
        }
        return dialogs.closeTopMissionDetailsDialogIfOpen() &&
               QTest::qWaitFor([&] { return dialogs.openCount() == 0; }, 5000) && visible;
    };

    test::runTask(stage.panels->library().triggerContextAction(
        stage.panels->library().missions().first(), QStringLiteral("details")));
    EXPECT_TRUE(openedAndClosed()) << stage.stack->console.text().toStdString();

    stage.panels->deviceMissions().triggerContextAction(
        stage.panels->deviceMissions().missions().first(), QStringLiteral("details"));
    EXPECT_TRUE(openedAndClosed()) << stage.stack->console.text().toStdString();
}

TEST(MissionPanels, AssistiveToolsSeeTheChosenRowAndCanChooseAnother)
{
    test::MissionStage stage;
    const QString newest = stage.addDeviceMission(1, kNewer, test::smallMissionKmz(), std::nullopt);
    const QString older = stage.addDeviceMission(2, kOlder, test::smallMissionKmz(), std::nullopt);
    stage.connectPhone();
    ui::MissionListView *view = stage.panels->devicePanel()->view();
    ASSERT_EQ(view->model()->rowCount(), 2);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    const auto cell = [&](int row) {
        return list->tableInterface()->cellAt(row, 0);
    };
    const auto rowOf = [&](const QString &uuid) {
        for (int row = 0; row < view->model()->rowCount(); ++row)
            if (view->model()->index(row, 0).data(app::NameRole).toString() == uuid)
                return row;
        return -1;
    };

    // The controller's choice is what the list reports as selected.
    stage.panels->deviceMissions().selectMission(newest);
    EXPECT_TRUE(cell(rowOf(newest))->state().selected);
    EXPECT_FALSE(cell(rowOf(older))->state().selected);

    // The cell's own action chooses its row, as a click does.
    QAccessibleInterface *other = cell(rowOf(older));
    ASSERT_NE(other->actionInterface(), nullptr);
    ASSERT_TRUE(other->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    other->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(stage.panels->deviceMissions().selectedMission()->uuid, older);
    EXPECT_TRUE(cell(rowOf(older))->state().selected);
    EXPECT_FALSE(cell(rowOf(newest))->state().selected);

    // Toggling the chosen row again cannot leave the list without a choice.
    cell(rowOf(older))->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(stage.panels->deviceMissions().selectedMission()->uuid, older);
    EXPECT_TRUE(cell(rowOf(older))->state().selected);
}

TEST(MissionPanels, TabVisitsTheDevicePanelBeforeTheLocalPanel)
{
    test::MissionStage stage;
    QWidget *device = stage.panels->devicePanel()->view();
    QWidget *local = stage.panels->localPanel()->view();
    QWidget *first = nullptr;
    for (QWidget *w = stage.window->nextInFocusChain(); w != stage.window && !first;
         w = w->nextInFocusChain()) {
        if (w == device || w == local)
            first = w;
    }
    EXPECT_EQ(first, device);
}
