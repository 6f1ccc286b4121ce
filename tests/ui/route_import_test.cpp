// "Import route…" in the local panel, and routes dropped on it: the dialog converts with the
// options shown, draws the mission, and saves it into the local folder where it is listed.

#include "app/library/local_library.h"
#include "app/mission_lists/mission_list_roles.h"
#include "app/route_import/route_import_controller.h"
#include "core/kmz/kmz_mission_details_parser.h"
#include "dialog_answers.h"
#include "mission_stage.h"
#include "route_fixtures.h"
#include "test_support.h"
#include "ui/map/map_view.h"
#include "ui/missions/local_missions_panel.h"
#include "ui/route_import/route_import_dialog.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

using namespace velto;
using ui::RouteImportDialog;

namespace {

// The waypoint count of "N waypoints from M points"; 0 when not shown.
int shownWaypoints(RouteImportDialog *dialog)
{
    return dialog->summaryLabel()->text().section(QLatin1Char(' '), 0, 0).toInt();
}

bool converted(RouteImportDialog *dialog)
{
    return QTest::qWaitFor([dialog] { return dialog->saveButton()->isEnabled(); }, 10000);
}

QStringList listedNames(test::MissionStage &stage)
{
    QStringList names;
    for (const app::LocalMission &mission : stage.panels->library().missions())
        names << QFileInfo(mission.path).fileName();
    return names;
}

TEST(RouteImport, ButtonOpensTheDialogWhoseOptionsReachTheSavedMission)
{
    test::MissionStage stage;
    stage.useLocalFolder();
    QTemporaryDir sources;
    const QString gpx = test::writeFile(sources.filePath("Alp walk.gpx"), test::denseGpxTrack(400));
    stage.stack->prompts.files.enqueue(gpx);
    ui::LocalMissionsPanel *panel = stage.panels->localPanel();
    ASSERT_TRUE(panel->importRouteButton()->isEnabled());
    EXPECT_EQ(panel->importRouteButton()->toolTip(), "Import route…");

    bool shown = false;
    int written = 0;
    test::answerWhenShown<RouteImportDialog>(stage.window, [&](RouteImportDialog *dialog) {
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Import route");
        ASSERT_TRUE(converted(dialog));
        EXPECT_TRUE(dialog->summaryLabel()->text().endsWith(" waypoints from 400 points"));
        EXPECT_LE(shownWaypoints(dialog), 99);
        EXPECT_GE(shownWaypoints(dialog), 50);
        EXPECT_TRUE(dialog->notesLabel()->text().contains(
            "• Heights above sea level were made relative to the first point"));
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return dialog->map()->isReady(); }, 5000));
        EXPECT_GT(dialog->map()->camera().zoom, 8); // framed on the route, not the world

        // A change of an option converts again: the live preview follows it.
        dialog->maxWaypointsBox()->setValue(12);
        ASSERT_TRUE(QTest::qWaitFor(
            [dialog] { return dialog->saveButton()->isEnabled() && shownWaypoints(dialog) <= 12; },
            10000));
        written = shownWaypoints(dialog);
        dialog->takeOffCheck()->setChecked(true);
        dialog->takeOffBox()->setValue(350);
        ASSERT_TRUE(QTest::qWaitFor(
            [dialog] {
                return dialog->saveButton()->isEnabled() &&
                       dialog->notesLabel()->text().contains("take-off altitude of 350 m");
            },
            10000));
        QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
    });
    QTest::mouseClick(panel->importRouteButton(), Qt::LeftButton);

    const QString saved = QDir(stage.localFolder.path()).filePath("Alp walk.kmz");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto selected = stage.panels->library().selectedMission();
            return selected && selected->path == saved;
        },
        15000));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(listedNames(stage).contains("Alp walk.kmz"));
    const std::optional<MissionDetailsData> details =
        KmzMissionDetailsParser::parse(test::readFile(saved));
    ASSERT_TRUE(details.has_value());
    EXPECT_EQ(details->waypoints.size(), written);
    EXPECT_GE(written, 2);
    // 400 m and up above sea level, taken off at 350 m.
    EXPECT_EQ(details->waypoints[0].altitude, 50);
    EXPECT_EQ(stage.stack->prompts.notices.last().text, "Route saved as Alp walk.kmz");
}

TEST(RouteImport, DroppedRoutesOpenTheDialogAndCancelWritesNothing)
{
    test::MissionStage stage;
    stage.useLocalFolder();
    QTemporaryDir sources;
    const QString csv = test::writeFile(sources.filePath("litchi.csv"), test::litchiExport());
    bool shown = false;
    test::answerWhenShown<RouteImportDialog>(stage.window, [&](RouteImportDialog *dialog) {
        shown = true;
        ASSERT_TRUE(converted(dialog));
        EXPECT_EQ(dialog->summaryLabel()->text(), "3 waypoints from 3 points");
        EXPECT_TRUE(dialog->notesLabel()->text().contains("Unknown Litchi actions"));
        dialog->reject();
    });
    ui::LocalMissionsPanel *panel = stage.panels->localPanel();
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(csv)});
    const QPoint centre = panel->rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &drop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }, 10000));
    QTest::qWait(100);
    EXPECT_TRUE(QDir(stage.localFolder.path()).entryList({"*.kmz"}).isEmpty());
    EXPECT_TRUE(stage.stack->prompts.notices.isEmpty()); // not refused as a non-KMZ file
    delete mime;
}

} // namespace
