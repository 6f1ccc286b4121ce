// A phone only libmtp reaches ("mtp-lib:"): its listing with waypoint counts is one
// mtp_courier run (scan-with-files) over the fake courier, and gives each mission what
// reading its file on its own gives.

#include "e2e_support.h"
#include "mtp_fake_device.h"
#include "qt_printers.h"

#include "kmz_fixtures.h"
#include "missions/mission_service.h"
#include "missions/waypoint_root_memory.h"
#include "transports/mtp/mtp_device_id.h"

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::test;

namespace {

const QString kLibmtpPhone = QStringLiteral("Pixel");
const QString kLibmtpStorage = QStringLiteral("Internal shared storage");
const QString kLibmtpRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/Waypoint");

// One mission folder of the table: its UUID, the file name in it and the bytes.
struct MissionFile {
    const char *what;
    QString uuid;
    QString fileName;
    QByteArray bytes;
};

QList<MissionFile> missionKinds()
{
    return {
        {"seven waypoints",
         "2b4d6f80-1a3c-4e5f-8a9b-0c1d2e3f4a5b",
         {},
         makeKmz(syntheticWaylines(7))},
        {"named mission.kmz", "7E6D5C4B-3A29-4180-9F7E-6D5C4B3A2918", "mission.kmz",
         makeKmz(syntheticWaylines(2))},
        {"empty file", "0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b", {}, {}},
        {"not a KMZ", "a1b2c3d4-e5f6-4789-abcd-ef0123456789", {}, "velto-eof\nPK garbage"},
        {"device refuses it",
         "c0ffee00-1234-4abc-8def-0123456789ab",
         {},
         makeKmz(syntheticWaylines(3))},
        {"no waypoints", "d00dfeed-0000-4000-8000-000000000001", {}, makeKmz(wpmlDocument(""))},
    };
}

class LibmtpMissionsE2eTest : public ::testing::Test, protected PrivateHome {
protected:
    void SetUp() override
    {
        world.addDevice(kLibmtpPhone);
        world.installCourier();
        world.setEnv("FAKE_WPD_PROBE", "fail");
        // Reads and streamed files of this mission fail, as a phone refusing the bytes.
        world.setEnv("FAKE_COURIER_UNREADABLE", "c0ffee00-1234");
        for (const MissionFile &file : missionKinds()) {
            const QString name = file.fileName.isEmpty() ? file.uuid + ".kmz" : file.fileName;
            put(kLibmtpRoot + "/" + file.uuid + "/" + name, file.bytes);
        }
        device.id = mtp::encodeLibmtpId(kLibmtpPhone);
        device.name = QStringLiteral("MTP Pixel");
        device.connectionType = ConnectionType::mtp;
    }

    QString host(const QString &remote) const
    {
        return world.devicePath(kLibmtpPhone,
                                kLibmtpStorage + remote.mid(QStringLiteral("/sdcard").size()));
    }
    void put(const QString &remote, const QByteArray &content) { writeFile(host(remote), content); }
    // The first word of each courier run.
    QStringList courierRuns() const
    {
        QStringList runs;
        for (const QString &line : world.courierLog())
            runs << line.section(QStringLiteral(" | "), 0, 0);
        return runs;
    }
    std::map<QString, std::optional<int>> countsOf(const QList<Mission> &missions) const
    {
        std::map<QString, std::optional<int>> counts;
        for (const Mission &mission : missions)
            counts[mission.uuid] = mission.waypointCount;
        return counts;
    }
    // What the window's waypoint task gets when it reads each listed mission on its own.
    std::map<QString, std::optional<int>> countsOneByOne(MissionService &service)
    {
        std::map<QString, std::optional<int>> counts;
        for (const Mission &mission : runTask(service.loadMissionsForDevice(device, false)))
            counts[mission.uuid] = runTask(service.loadWaypointCountForMission(device, mission));
        return counts;
    }

    FakeWpdWorld world;
    Device device;
    WaypointRootMemory roots;
};

} // namespace

TEST_F(LibmtpMissionsE2eTest, TheListingWithCountsIsOneCourierRunAndMatchesReadingEachFile)
{
    MtpTransport transport(world.options());
    QStringList log;
    MissionService service(transport, roots, [&log](const QString &line) { log << line; });

    QList<QList<Mission>> listedEarly;
    const QList<Mission> batch = runTask(service.loadMissionsForDevice(
        device, true, [&listedEarly](const QList<Mission> &listed) { listedEarly << listed; }));
    EXPECT_EQ(courierRuns(), QStringList{QStringLiteral("scan-with-files")});
    ASSERT_EQ(listedEarly.size(), 1);
    EXPECT_EQ(listedEarly[0].size(), missionKinds().size());
    for (const Mission &mission : listedEarly[0])
        EXPECT_FALSE(mission.waypointCount) << "the rows come before their counts";

    const std::map<QString, std::optional<int>> batchCounts = countsOf(batch);
    const std::map<QString, std::optional<int>> singleCounts = countsOneByOne(service);
    EXPECT_EQ(courierRuns().count(QStringLiteral("read")), missionKinds().size());
    const std::map<QString, std::optional<int>> expected = {
        {"2b4d6f80-1a3c-4e5f-8a9b-0c1d2e3f4a5b", 7},  {"7E6D5C4B-3A29-4180-9F7E-6D5C4B3A2918", 2},
        {"0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b", {}}, {"a1b2c3d4-e5f6-4789-abcd-ef0123456789", {}},
        {"c0ffee00-1234-4abc-8def-0123456789ab", {}}, {"d00dfeed-0000-4000-8000-000000000001", 0},
    };
    for (const MissionFile &file : missionKinds()) {
        SCOPED_TRACE(file.what);
        EXPECT_EQ(batchCounts.at(file.uuid), expected.at(file.uuid));
        EXPECT_EQ(singleCounts.at(file.uuid), expected.at(file.uuid));
    }
    const Mission *named = nullptr;
    for (const Mission &mission : batch)
        named = mission.kmzPath.endsWith("/mission.kmz") ? &mission : named;
    ASSERT_NE(named, nullptr) << "the courier's mission file comes before <uuid>.kmz";
}

// The stream breaks off after the records, or the courier predates the command: every
// mission still gets what reading its file alone gives.
TEST_F(LibmtpMissionsE2eTest, ABrokenStreamOrAnOlderCourierFallsBackToTheOneByOnePath)
{
    const struct {
        const char *mode;
        QStringList runs;
        bool counted;
    } cases[] = {
        // Two files came; the other four are read on their own.
        {"cut:2", {"scan-with-files", "read", "read", "read", "read"}, true},
        // An older courier: the plain scan lists, the window's waypoint task counts later.
        {"missing", {"scan-with-files", "scan"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        QFile::remove(world.tempPath() + "/courier.log");
        world.setEnv("FAKE_COURIER_SCAN_FILES", c.mode);
        MtpTransport transport(world.options());
        MissionService service(transport, roots, [](const QString &) {});
        const QList<Mission> missions = runTask(service.loadMissionsForDevice(device));
        EXPECT_EQ(courierRuns(), c.runs);
        ASSERT_EQ(missions.size(), missionKinds().size());
        const std::map<QString, std::optional<int>> counts = countsOf(missions);
        EXPECT_EQ(counts.at("2b4d6f80-1a3c-4e5f-8a9b-0c1d2e3f4a5b"),
                  c.counted ? std::optional(7) : std::nullopt);
        EXPECT_EQ(counts.at("d00dfeed-0000-4000-8000-000000000001"),
                  c.counted ? std::optional(0) : std::nullopt);
    }
}

// Storage mounted by GVFS is read in-process: its listing with counts starts no program.
TEST_F(LibmtpMissionsE2eTest, AMountedPhoneIsCountedWithoutAnyCourierRun)
{
    Device mounted;
    mounted.id = mtp::encodeFsId(world.devicePath(kLibmtpPhone, kLibmtpStorage));
    mounted.name = QStringLiteral("MTP Pixel");
    mounted.connectionType = ConnectionType::mtp;
    MtpTransport transport(world.options());
    MissionService service(transport, roots, [](const QString &) {});
    const QList<Mission> missions = runTask(service.loadMissionsForDevice(mounted));
    EXPECT_TRUE(world.courierLog().isEmpty()) << world.courierLog().join('\n').toStdString();
    EXPECT_TRUE(world.startedActions().isEmpty());
    // The folder walk takes "<uuid>.kmz" only, so "mission.kmz" is not among them.
    ASSERT_EQ(missions.size(), missionKinds().size() - 1);
    EXPECT_EQ(countsOf(missions).at("2b4d6f80-1a3c-4e5f-8a9b-0c1d2e3f4a5b"), 7);
}
