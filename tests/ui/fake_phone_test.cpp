// The window as a pilot first meets it: a folder of real-world missions chosen as the local
// folder and a phone (the fake adb speaking adb's command line, over the real ADB transport)
// holding other real-world missions. Both panels fill with previews and waypoint counts.

#include "app/mission_lists/mission_list_roles.h"
#include "app/mission_lists/thumbnail_cache.h"
#include "fake_adb_device.h"
#include "mission_stage.h"
#include "missions/mission.h"
#include "test_support.h"

#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

// Missions whose waypoints every reader counts (some corpus files are kept for their odd
// coordinates, which count 0 by the reading rules).
QStringList corpusMissions(const QStringList &names)
{
    const std::optional<QString> corpus = corpusDir();
    QStringList paths;
    for (const QString &name : names) {
        const QString path = corpus.value_or(QString()) + QStringLiteral("/kmz/") + name;
        if (corpus && QFileInfo::exists(path))
            paths << path;
    }
    return paths;
}

int readyRows(QAbstractItemModel &model)
{
    int ready = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto state =
            app::ThumbnailState(model.index(row, 0).data(app::ThumbnailStateRole).toInt());
        if (state != app::ThumbnailState::loading && state != app::ThumbnailState::none)
            ++ready;
    }
    return ready;
}

} // namespace

TEST(FakePhone, BothPanelsFillWithRealMissionsOverTheAdbTransport)
{
    const QStringList missions = corpusMissions(
        {"360-flight-planner_orbit-722wp.kmz", "Drone-Flightplanning-NN_alps-wgs84-58wp.kmz",
         "drone-wpml-editor_dronelink-33wp.kmz", "Mobile-SDK-Android-V5_waypointsample.kmz",
         "DJI-Mission-Parser_global-heading.kmz", "gpkg-to-kmz-for-dji_mapping2d.kmz"});
    if (missions.size() < 6)
        GTEST_SKIP() << "the mission corpus is not on this machine";

    FakeAdbDevice fake;
    fake.setListing(
        QStringLiteral("SER1\tdevice usb:1-1 product:p7 model:Pixel_7_Pro device:p7\n"));
    QStringList onPhone;
    for (int i = 0; i < 3; ++i) {
        const QString uuid =
            QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-%1").arg(i + 1, 12, 10, QLatin1Char('0'));
        writeFile(fake.hostPath(missionKmzPathIn(MissionStage::kRoot, uuid)),
                  readFile(missions.at(i)));
        onPhone << uuid;
    }

    MissionStage stage(QStringLiteral("en"),
                       std::make_unique<AdbTransport>(fake.adbPath(), fake.session()));
    for (int i = 3; i < 6; ++i)
        stage.addLocalFile(QFileInfo(missions.at(i)).fileName(), readFile(missions.at(i)),
                           QDateTime::currentDateTime().addDays(-i));
    stage.useLocalFolder();
    stage.connectPhone();

    QAbstractItemModel &device = stage.panels->deviceModel();
    QAbstractItemModel &local = stage.panels->localModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return device.rowCount() == 3; }, 30000))
        << stage.stack->console.text().toStdString();
    ASSERT_EQ(local.rowCount(), 3);
    ASSERT_TRUE(stage.thumbnailsSettled(60000));

    const auto countsOf = [&device] {
        QStringList counts;
        for (int row = 0; row < device.rowCount(); ++row)
            counts << device.index(row, 0).data(app::NameRole).toString() + "=" +
                          device.index(row, 0).data(app::WaypointTextRole).toString();
        return counts;
    };
    // Counting reads each mission file from the phone after the list is shown.
    const bool counted = QTest::qWaitFor(
        [&] {
            for (int row = 0; row < device.rowCount(); ++row) {
                if (device.index(row, 0).data(app::WaypointCountRole).toInt() <= 0)
                    return false;
            }
            return true;
        },
        30000);
    EXPECT_TRUE(counted) << countsOf().join(", ").toStdString();
    QStringList listed;
    for (int row = 0; row < device.rowCount(); ++row)
        listed << device.index(row, 0).data(app::NameRole).toString();
    listed.sort();
    EXPECT_EQ(listed, onPhone);
    for (int row = 0; row < local.rowCount(); ++row) {
        const QModelIndex index = local.index(row, 0);
        EXPECT_GT(index.data(app::WaypointCountRole).toInt(), 0) << row;
        EXPECT_FALSE(index.data(app::ThumbnailRole).value<QImage>().isNull()) << row;
    }
    EXPECT_EQ(readyRows(local), 3);
}
