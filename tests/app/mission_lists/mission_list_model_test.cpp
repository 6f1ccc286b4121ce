#include "app/device_missions/device_mission_list_model.h"
#include "app/device_missions/device_missions_controller.h"
#include "app/library/local_library.h"
#include "app/library/local_mission_list_model.h"
#include "app/library/local_preview_store.h"

#include "app_test_support.h"
#include "kmz_fixtures.h"
#include "scripted_user_prompts.h"
#include "test_support.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

QByteArray pngOf(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(ThumbnailCache, DecodesAtTheShownSizeCoveringAndCropping)
{
    const QImage wide = ThumbnailCache::decodeCovering(pngOf({1200, 600}, Qt::red), {120, 90});
    EXPECT_EQ(wide.size(), QSize(120, 90));
    EXPECT_EQ(QColor(wide.pixel(60, 45)), QColor(Qt::red));
    EXPECT_TRUE(ThumbnailCache::decodeCovering("not a picture", {120, 90}).isNull());
}

TEST(LocalMissionListModel, RowsCountsAndThumbnailsOnDemand)
{
    QTemporaryDir folder;
    ScriptedUserPrompts prompts;
    LocalPreviewStore previews;
    previews.setAppVersion(QStringLiteral("1+1"));
    previews.setSharedBackground(QByteArray("bg"));
    int renders = 0;
    previews.setRenderer([&renders](QByteArray, Preview, QString) {
        ++renders;
        return QtFuture::makeReadyFuture<Preview>(pngOf({1200, 900}, Qt::darkGreen));
    });
    LocalLibrary library(prompts, previews);
    LocalMissionListModel model(library, previews);
    const QDateTime now = QDateTime::currentDateTime();
    model.setClock([now] { return now; });
    writeMissionFile(folder.path(), "new.kmz", missionKmz(12), now.addSecs(-3 * 3600));
    writeMissionFile(folder.path(), "blank.kmz", makeKmz(wpmlDocument(placemark("8.5, 47.3"))),
                     now.addSecs(-2 * 86400));
    writeMissionFile(folder.path(), "empty_waylines.kmz", makeKmz(QByteArray()),
                     now.addSecs(-40 * 86400));
    library.setFolderPath(folder.path());
    runTask(library.scanLocalMissions());

    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0).data(NameRole).toString(), QStringLiteral("new.kmz"));
    EXPECT_EQ(model.index(0).data(DateTextRole).toString(), QStringLiteral("3 hours ago"));
    EXPECT_EQ(model.index(0).data(WaypointTextRole).toString(), QStringLiteral("12"));
    EXPECT_TRUE(model.index(0).data(SelectedRole).toBool());
    EXPECT_EQ(model.index(1).data(WaypointTextRole).toString(),
              QStringLiteral("coordinates not readable"));
    // The full reason behind the column's warning sign, for its tooltip and assistive tools.
    EXPECT_TRUE(
        model.index(1)
            .data(Qt::AccessibleDescriptionRole)
            .toString()
            .startsWith(QStringLiteral("This mission writes its coordinates as \"lon, lat\"")));
    EXPECT_TRUE(model.index(0).data(Qt::AccessibleDescriptionRole).isNull());
    EXPECT_EQ(model.index(2).data(WaypointTextRole).toString(), QStringLiteral("-"));

    // Nothing renders until a row is asked for its thumbnail.
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(model.index(0).data(ThumbnailStateRole).toInt(), int(ThumbnailState::loading));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return model.index(0).data(ThumbnailStateRole).toInt() == int(ThumbnailState::ready);
        },
        5000));
    EXPECT_EQ(model.index(0).data(ThumbnailRole).value<QImage>().size(), QSize(120, 90));
    EXPECT_EQ(renders, 1);
}

TEST(DeviceMissionListModel, StatesAndMissionsWithoutPreview)
{
    DevicePreviewStore previews;
    previews.setAppVersion(QStringLiteral("1+1"));
    DeviceMissionsController controller(previews);
    DeviceMissionListModel model(controller);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.emptyMessage(), QStringLiteral("Connect a device to view missions."));
    controller.setSelectedDevice(
        Device{QStringLiteral("A"), QStringLiteral("Phone"), ConnectionType::adb});
    EXPECT_EQ(model.emptyMessage(), QStringLiteral("No missions found for the selected device."));
}
