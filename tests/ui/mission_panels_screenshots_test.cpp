// The home window with both mission panels filled from the real-world corpus (the local
// folder holds copies of corpus missions, the phone holds corpus missions with rendered
// previews) and with both panels empty, in English and Japanese, under
// build/screenshots/missions_<scene>_<lang>.png. Checks layout facts: every text fits, the
// header controls do not overlap, the lists show rows. Look at the pictures too.

#include "app/mission_lists/mission_list_roles.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "l10n/app_localizations.h"
#include "l10n/language_switch.h"
#include "mission_stage.h"
#include "test_support.h"
#include "ui/application_frame.h"
#include "ui/missions/device_missions_panel.h"
#include "ui/missions/local_missions_panel.h"
#include "ui/missions/mission_list_frame.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Corpus missions in the order they are listed, newest first.
const char *const kLocalFiles[] = {
    "waygen_grid-12wp.kmz",
    "variant_dir-entries-and-res_alps-58wp.kmz",
    "Mobile-SDK-Android-V5_waypointsample.kmz",
    "gpkg-to-kmz-for-dji_mapping2d.kmz",
    "DJI-Mission-Parser_global-heading.kmz",
    "drone-mission-planner_djifly-uavns.kmz",
};
const char *const kDeviceFiles[] = {
    "tum-makeathon-reply_pilot2-m3d-4wp.kmz",
    "variant_waylines-first-stored_grid-12wp.kmz",
    "orig_dji-flight-planner_test.kmz",
    "Cloud-API-Doc_spec-example.kmz",
    "variant_mixedcase-entries_towardpoi-72wp.kmz",
};
// Ages of the rows: minutes, hours, days, months.
const qint64 kAgesSeconds[] = {3 * 60, 2 * 3600, 3 * 86400, 40 * 86400, 400 * 86400, 800 * 86400};

QStringList overlappingChildren(const QWidget *parent)
{
    QList<QWidget *> shown;
    for (QWidget *w : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(parent) && !qobject_cast<ui::MissionListFrame *>(w))
            shown << w;
    QStringList problems;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                problems << shown[i]->objectName() + " overlaps " + shown[j]->objectName();
    return problems;
}

class MissionScreenshots : public ::testing::TestWithParam<const char *> {
protected:
    static void SetUpTestSuite()
    {
        ui::applyApplicationFrame(*qApp);
        QDir().mkpath(QStringLiteral(VELTO_SCREENSHOT_DIR));
    }

    void save(test::MissionStage &stage, const QString &scene)
    {
        stage.settle();
        const QString name = QStringLiteral("missions_%1_%2").arg(scene, GetParam());
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(
            stage.window->grab().save(QStringLiteral(VELTO_SCREENSHOT_DIR "/") + name + ".png"));
        const QStringList cut = test::cutTexts(stage.window);
        EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
        for (const QWidget *body : {static_cast<QWidget *>(stage.panels->localPanel()),
                                    static_cast<QWidget *>(stage.panels->devicePanel())}) {
            const QStringList overlaps = overlappingChildren(body);
            EXPECT_TRUE(overlaps.isEmpty()) << overlaps.join('\n').toStdString();
        }
    }
};

TEST_P(MissionScreenshots, BothPanelsFilledFromTheCorpus)
{
    const std::optional<QString> corpus = test::corpusDir();
    if (!corpus)
        GTEST_SKIP() << "no mission corpus on this machine";
    test::MissionStage stage(QString::fromLatin1(GetParam()));
    const QDateTime now = QDateTime::currentDateTime();
    int n = 0;
    for (const char *file : kLocalFiles) {
        const QByteArray kmz = test::readFile(*corpus + "/kmz/" + file);
        // One name long enough to be cut.
        const QString name = n == 1 ? QStringLiteral("Alpine ridge survey with extra long "
                                                     "descriptive name 2030-05 final.kmz")
                                    : QString::fromLatin1(file);
        stage.addLocalFile(name, kmz, now.addSecs(-kAgesSeconds[n++]));
    }
    n = 0;
    QStringList uuids;
    for (const char *file : kDeviceFiles) {
        const QByteArray kmz = test::readFile(*corpus + "/kmz/" + file);
        // The last mission has no preview on the device: the placeholder shows.
        const std::optional<QByteArray> preview =
            n + 1 < int(std::size(kDeviceFiles))
                ? KmzWaypointParser::generatePreviewPng(kmz, std::nullopt)
                : std::nullopt;
        uuids << stage.addDeviceMission(n + 1, now.addSecs(-kAgesSeconds[n]), kmz, preview);
        ++n;
    }
    stage.useLocalFolder();
    stage.connectPhone();
    ASSERT_EQ(stage.panels->localModel().rowCount(), int(std::size(kLocalFiles)));
    ASSERT_EQ(stage.panels->deviceModel().rowCount(), int(std::size(kDeviceFiles)));
    // Touch every row so its thumbnail loads, then wait for them.
    for (QAbstractItemModel *model :
         {static_cast<QAbstractItemModel *>(&stage.panels->localModel()),
          static_cast<QAbstractItemModel *>(&stage.panels->deviceModel())})
        for (int row = 0; row < model->rowCount(); ++row)
            model->index(row, 0).data(app::ThumbnailStateRole);
    EXPECT_TRUE(stage.thumbnailsSettled());
    stage.panels->deviceModel().setRowActivity(uuids.at(1),
                                               l10n::tr(QStringLiteral("transferSending")));
    EXPECT_EQ(stage.panels->localPanel()->listFrame()->state(), ui::MissionListFrame::State::rows);
    EXPECT_EQ(stage.panels->devicePanel()->listFrame()->state(), ui::MissionListFrame::State::rows);
    save(stage, QStringLiteral("filled"));
}

TEST_P(MissionScreenshots, BothPanelsEmpty)
{
    test::MissionStage stage(QString::fromLatin1(GetParam()));
    stage.useLocalFolder();
    EXPECT_EQ(stage.panels->localPanel()->listFrame()->state(),
              ui::MissionListFrame::State::message);
    EXPECT_EQ(stage.panels->devicePanel()->listFrame()->state(),
              ui::MissionListFrame::State::message);
    save(stage, QStringLiteral("empty"));
}

INSTANTIATE_TEST_SUITE_P(Languages, MissionScreenshots, ::testing::Values("en", "ja"));

} // namespace
