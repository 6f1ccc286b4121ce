// Pictures of the "Import route" dialog over generated tiles, with a Litchi mission (notes,
// a point of interest) and a dense track, in English, German and Japanese:
// build/screenshots/route_import_<scene>_<lang>.png. Checks layout facts: the notes and
// labels fit their column, the map takes the rest. Look at the pictures too.

#include "app/route_import/route_import_controller.h"
#include "l10n/app_localizations.h"
#include "local_tile_server.h"
#include "route_fixtures.h"
#include "test_support.h"
#include "ui/application_frame.h"
#include "ui/map/map_view.h"
#include "ui/route_import/route_import_dialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

struct Scene {
    const char *name;
    const char *file;
    QByteArray (*content)();
};

QByteArray denseTrack()
{
    return test::denseGpxTrack(1500);
}

const Scene kScenes[] = {{"litchi", "Harbour orbit.csv", &test::litchiExport},
                         {"track", "Ridge walk.gpx", &denseTrack}};

class RouteImportScreenshot
    : public ::testing::TestWithParam<std::tuple<const char *, const char *>> {
protected:
    static void SetUpTestSuite() { ui::applyApplicationFrame(*qApp); }
    void TearDown() override { l10n::AppLocalizations::setCurrentLanguage(QStringLiteral("en")); }
};

TEST_P(RouteImportScreenshot, ShowsOptionsNotesAndMap)
{
    const auto [sceneName, language] = GetParam();
    const Scene &scene = std::string(sceneName) == "litchi" ? kScenes[0] : kScenes[1];
    l10n::AppLocalizations::setCurrentLanguage(QString::fromLatin1(language));
    QTemporaryDir folder;
    const QString source = test::writeFile(folder.filePath(scene.file), scene.content());

    test::LocalTileServer server;
    QTemporaryDir cache;
    app::TileSourceOptions tiles;
    tiles.urlTemplate = server.urlTemplate();
    tiles.cacheDir = cache.path();
    app::RouteImportController controller(source);
    ui::RouteImportDialog dialog(controller, nullptr, tiles);
    controller.setOptions(controller.options());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.saveButton()->isEnabled(); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog.tileSource()->inFlight() == 0 && !server.requests().isEmpty(); },
        10000));
    QTest::qWait(200);

    const QString out = QStringLiteral(VELTO_SCREENSHOT_DIR);
    QDir().mkpath(out);
    ASSERT_TRUE(dialog.grab().toImage().save(
        QDir(out).filePath(QStringLiteral("route_import_%1_%2.png").arg(sceneName, language))));

    // Every label of the column shows its whole text (long ones wrap) left of the map.
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        if (!label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        }
        EXPECT_LE(label->mapTo(&dialog, QPoint(label->width(), 0)).x(), dialog.map()->x())
            << label->text().toStdString();
    }
    EXPECT_GT(dialog.map()->width(), dialog.width() / 2);
    EXPECT_FALSE(dialog.notesLabel()->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Scenes, RouteImportScreenshot,
                         ::testing::Combine(::testing::Values("litchi", "track"),
                                            ::testing::Values("en", "de", "ja")));

} // namespace
