#include "app/details/mission_details_opener.h"
#include "app/device_missions/device_missions_controller.h"
#include "app/library/local_preview_store.h"
#include "app/service/usage_event.h"
#include "core/errors.h"
#include "kmz_fixtures.h"
#include "test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;

namespace {

QByteArray threeWaypointKmz()
{
    return test::makeKmz(test::wpmlDocument(test::placemark("8.5417,47.3769") +
                                            test::placemark("8.5450,47.3790") +
                                            test::placemark("8.5420,47.3810")));
}

QCoro::Task<std::optional<QByteArray>> ready(std::optional<QByteArray> value)
{
    co_return value;
}

BytesLoader bytes(std::optional<QByteArray> value)
{
    return [value] {
        return ready(value);
    };
}

QCoro::Task<void> nothing()
{
    co_return;
}

// What the screen was handed to show, and what else the operations reported.
struct Shown {
    QList<MissionDetailsInput> inputs;
    QList<PreparedMissionMap> maps;
    QStringList events;
    QStringList notes;
};

MissionDetailsServices recordingServices(Shown &shown, bool withPresenter)
{
    MissionDetailsServices services;
    if (withPresenter)
        services.present = [&shown](MissionDetailsInput input, PreparedMissionMap prepared) {
            shown.inputs << input;
            shown.maps << prepared;
            return nothing();
        };
    services.devicePixelRatio = [] {
        return 2.0;
    };
    services.sendEvent = [&shown](const MissionDetailsEvent &event) {
        shown.events << event.name;
    };
    services.showNote = [&shown](const QString &text, int) {
        shown.notes << text;
    };
    services.formatDateTimeExact = [](const QDateTime &) {
        return QStringLiteral("formatted");
    };
    return services;
}

// The screen gets the parsed mission with its map prepared off the loop at its pixel
// ratio, titled and located as each list names the mission; without a screen to show it
// on, nothing is shown and nothing fails.
TEST(MissionDetailsOpener, HandsTheParsedMissionToTheScreen)
{
    QTemporaryDir dir;
    const QString localPath = test::writeFile(dir.filePath("route.kmz"), threeWaypointKmz());
    Device device;
    device.connectionType = ConnectionType::adb;
    Mission mission;
    mission.uuid = QStringLiteral("0b1c2d3e-1111-2222-3333-444455556666");
    mission.kmzPath = QStringLiteral("/sdcard/x/") + mission.uuid + QStringLiteral(".kmz");

    struct Case {
        const char *name;
        bool local;
        bool withPresenter;
        QString title;
        QString path;
    };
    const Case cases[] = {
        {"local", true, true, QStringLiteral("route.kmz"), localPath},
        {"device", false, true, mission.uuid, mission.kmzPath},
        {"local, no screen", true, false, {}, {}},
        {"device, no screen", false, false, {}, {}},
    };
    for (const Case &c : cases) {
        Shown shown;
        MissionDetailsServices services = recordingServices(shown, c.withPresenter);
        if (c.local)
            test::runTask(openLocalMissionDetails(services, {localPath, "route.kmz", {}},
                                                  bytes(QByteArray("picture"))));
        else
            test::runTask(openDeviceMissionDetails(services, device, mission,
                                                   bytes(QByteArray("picture")),
                                                   bytes(threeWaypointKmz())));
        EXPECT_EQ(shown.events, QStringList{"mission_details_requested"}) << c.name;
        EXPECT_TRUE(shown.notes.isEmpty()) << c.name;
        if (!c.withPresenter) {
            EXPECT_TRUE(shown.inputs.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(shown.inputs.size(), 1) << c.name;
        const MissionDetailsInput &input = shown.inputs[0];
        EXPECT_EQ(input.title, c.title) << c.name;
        EXPECT_EQ(input.path, c.path) << c.name;
        EXPECT_EQ(input.modifiedText, QStringLiteral("formatted")) << c.name;
        EXPECT_EQ(input.previewBytes, std::optional<QByteArray>("picture")) << c.name;
        EXPECT_EQ(input.data.waypoints.size(), 3) << c.name;
        const PreparedMissionMap &map = shown.maps[0];
        ASSERT_EQ(map.markers.size(), 3u) << c.name;
        EXPECT_EQ(map.markers[0].image.devicePixelRatio(), 2.0) << c.name;
        EXPECT_TRUE(map.preview.isNull()) << c.name; // "picture" is no image
    }
}

// The panels' loaders: a store or controller that is gone gives no preview.
TEST(MissionDetailsOpener, LoadersOfAGoneStoreGiveNothing)
{
    EXPECT_FALSE(test::runTask(localPreviewLoader(nullptr, app::LocalMission{})()).has_value());
    EXPECT_FALSE(test::runTask(devicePreviewLoader(nullptr, Mission{})()).has_value());
}

QCoro::Task<std::optional<QByteArray>> offlinePull()
{
    throw CommandFailure(QStringLiteral("adb"), {QStringLiteral("pull")},
                         QStringLiteral("error: device offline"), 1);
    co_return std::nullopt;
}

// The failure event names the error's own kind and code, not a wrapper around its text.
TEST(MissionDetailsOpener, AFailureEventCarriesTheErrorItself)
{
    Shown shown;
    MissionDetailsServices services = recordingServices(shown, true);
    std::optional<MissionDetailsEvent> failed;
    services.sendEvent = [&failed](const MissionDetailsEvent &event) {
        if (event.name == QLatin1String("mission_details_fail"))
            failed = event;
    };
    const Device phone{QStringLiteral("SER1"), QStringLiteral("Pixel"), ConnectionType::adb};
    test::runTask(openDeviceMissionDetails(services, phone, Mission{}, {}, &offlinePull));

    ASSERT_TRUE(failed.has_value());
    const app::AnalyticsErrorInfo info = app::buildAnalyticsErrorInfo(failed->failure, {});
    EXPECT_TRUE(info.type.contains("CommandFailure")) << info.type.toStdString();
    EXPECT_EQ(info.code, 1);
    EXPECT_EQ(info.context, "adb");
}

} // namespace
