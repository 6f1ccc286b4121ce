// The home window with both mission panels filled from the real-world corpus (the local
// folder holds copies of corpus missions, the phone holds corpus missions with rendered
// previews), with both panels empty, and with a send held at its push (the transfer strip,
// and the confirmation that came before it), in English, Japanese and German, under
// build/screenshots/missions_<scene>_<lang>.png. Checks layout facts: every text fits, the
// header controls do not overlap, the lists show rows. Look at the pictures too.

#include "app/mission_lists/mission_list_roles.h"
#include "app/transfers/transfer_controller.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "l10n/app_localizations.h"
#include "l10n/language_switch.h"
#include "mission_stage.h"
#include "test_support.h"
#include "ui/application_frame.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/home/transfer_strip.h"
#include "ui/missions/device_missions_panel.h"
#include "ui/missions/local_missions_panel.h"
#include "ui/missions/mission_list_frame.h"
#include "ui/widgets/large_preview_card.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPromise>
#include <QQueue>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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
const qint64 kAgesSeconds[] = {3LL * 60,     2LL * 3600,    3LL * 86400,
                               40LL * 86400, 400LL * 86400, 800LL * 86400};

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

TEST_P(MissionScreenshots, ASendHeldAtItsPushShowsTheStripAfterTheConfirmation)
{
    const std::optional<QString> corpus = test::corpusDir();
    if (!corpus)
        GTEST_SKIP() << "no mission corpus on this machine";
    test::MissionStage stage(QString::fromLatin1(GetParam()));
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray local = test::readFile(*corpus + "/kmz/" + kLocalFiles[0]);
    const QByteArray onDevice = test::readFile(*corpus + "/kmz/" + kDeviceFiles[1]);
    const QString path = stage.addLocalFile(QString::fromLatin1(kLocalFiles[0]), local, now);
    const QString uuid = stage.addDeviceMission(
        1, now.addSecs(-3600), onDevice, KmzWaypointParser::generatePreviewPng(onDevice, {}));
    stage.useLocalFolder();
    stage.connectPhone();
    QPromise<void> release;
    release.start();
    stage.device->pushGate = release.future();
    stage.stack->prompts.answers.enqueue(1);
    stage.stack->prompts.answers.enqueue(1);
    stage.transfers->onLocalMissionDropped(path, uuid);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage.device->pushHeld; }, 20000));
    for (int row = 0; row < stage.panels->localModel().rowCount(); ++row)
        stage.panels->localModel().index(row, 0).data(app::ThumbnailStateRole);
    stage.thumbnailsSettled();
    EXPECT_TRUE(stage.window->findChild<ui::TransferStrip *>()->isVisible());
    save(stage, QStringLiteral("sending"));

    // The confirmation the pilot answered, as the window draws it.
    const QList<app::Prompt> &asked = stage.stack->prompts.asked;
    ASSERT_EQ(asked.size(), 2);
    ui::PromptDialog confirmation(asked[1]);
    confirmation.show();
    stage.settle();
    const QString name = QStringLiteral("missions_confirmation_%1").arg(GetParam());
    ASSERT_TRUE(confirmation.grab().save(QStringLiteral(VELTO_SCREENSHOT_DIR "/") + name + ".png"));
    const QStringList cut = test::cutTexts(&confirmation);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    release.finish();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stage.transfers->isSendingMission(); }, 20000));
}

// The window's drawing of a question the pilot was asked, saved as missions_<scene>_<lang>.
// With `loading`, its previews are drawn as they look before they arrive.
void saveQuestion(test::MissionStage &stage, app::Prompt prompt, const QString &scene,
                  const char *language, bool loading)
{
    if (loading) {
        for (app::PromptPreview &preview : prompt.previews)
            preview.picture = std::make_shared<app::PendingPicture>();
    }
    ui::PromptDialog dialog(std::move(prompt));
    dialog.show();
    stage.settle();
    const QString name = QStringLiteral("missions_%1_%2").arg(scene, language);
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(dialog.grab().save(QStringLiteral(VELTO_SCREENSHOT_DIR "/") + name + ".png"));
    const QStringList cut = test::cutTexts(&dialog);
    EXPECT_TRUE(cut.isEmpty()) << cut.join('\n').toStdString();
    const QList<ui::LargePreviewCard *> &cards = dialog.previewCards();
    ASSERT_FALSE(cards.isEmpty());
    for (int i = 0; i < cards.size(); ++i) {
        const QRect card(cards[i]->mapTo(&dialog, QPoint()), cards[i]->size());
        EXPECT_TRUE(dialog.rect().contains(card)) << "card " << i << " inside the dialog";
        if (i > 0) {
            EXPECT_LT(cards[i - 1]->mapTo(&dialog, QPoint()).x() + cards[i - 1]->width(),
                      card.left())
                << "cards side by side";
        }
        const ui::PreviewBox::State expected =
            loading ? ui::PreviewBox::State::loading : ui::PreviewBox::State::picture;
        EXPECT_EQ(cards[i]->box()->state(), expected) << "card " << i;
    }
}

bool previewsArrived(const app::Prompt &prompt)
{
    return std::all_of(prompt.previews.begin(), prompt.previews.end(),
                       [](const app::PromptPreview &p) { return p.picture->isResolved(); });
}

TEST_P(MissionScreenshots, TheConfirmationsWhileTheirPreviewsLoadAndOnceTheyArrived)
{
    test::MissionStage stage(QString::fromLatin1(GetParam()));
    const QDateTime now = QDateTime::currentDateTime();
    const QByteArray onDevice = test::smallMissionKmz(5);
    const QString path =
        stage.addLocalFile(QStringLiteral("route.kmz"), test::smallMissionKmz(9), now);
    const QString uuid = stage.addDeviceMission(
        1, now.addSecs(-3600), onDevice, KmzWaypointParser::generatePreviewPng(onDevice, {}));
    stage.useLocalFolder();
    stage.connectPhone();
    // Past the mission source warning, then "No" on the confirmation.
    stage.stack->prompts.answers = QQueue<int>({1, 0});
    stage.transfers->onLocalMissionDropped(path, uuid);
    const QList<app::Prompt> &asked = stage.stack->prompts.asked;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return asked.size() == 2 && previewsArrived(asked[1]); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stage.transfers->isSendingMission(); }));
    saveQuestion(stage, asked[1], QStringLiteral("confirmation_loading"), GetParam(), true);
    saveQuestion(stage, asked[1], QStringLiteral("confirmation_loaded"), GetParam(), false);

    stage.stack->prompts.answers = QQueue<int>({0}); // "No"
    const app::LocalMission mission = stage.panels->library().missions().first();
    test::runTask(stage.panels->library().deleteLocalMission(mission));
    ASSERT_EQ(asked.size(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return previewsArrived(asked[2]); }, 20000));
    // A dialog as wide as a single card needs; its content scrolls only on a short screen.
    EXPECT_EQ(asked[2].widthPx, 460);
    EXPECT_TRUE(asked[2].scrollable);
    saveQuestion(stage, asked[2], QStringLiteral("delete_loading"), GetParam(), true);
    saveQuestion(stage, asked[2], QStringLiteral("delete_loaded"), GetParam(), false);
}

INSTANTIATE_TEST_SUITE_P(Languages, MissionScreenshots, ::testing::Values("en", "ja", "de"));

} // namespace
