// The scan-with-files command: the scan's line first, then one frame per mission file.

#include "courier_test_support.h"

#include "core/mission_json.h"
#include "core/mission_scan.h"
#include "core/scan_files_command.h"

#include <gtest/gtest.h>

using namespace velto::courier;
using velto::courier::fake::FakeDeviceBackend;
using velto::courier::test::CapturingConsole;
using velto::courier::test::kUuidA;
using velto::courier::test::kUuidB;
using velto::courier::test::runWith;

namespace {

constexpr const char *kCapitalRoot = "Android/data/dji.go.v5/files/Waypoint";
constexpr const char *kUuidC = "7e6d5c4b-3a29-4180-9f7e-6d5c4b3a2918";
constexpr const char *kUuidD = "2b4d6f80-1a3c-4e5f-8a9b-0c1d2e3f4a5b";

struct FilesPhone {
    FakeDeviceBackend backend;
    ObjectId storage = backend.content.addStorage("Internal shared storage");
    ObjectId root = backend.content.addPath(storage, kCapitalRoot);

    ObjectId mission(const std::string &uuid, const std::string &fileName, const std::string &bytes)
    {
        const ObjectId folder = backend.content.addFolder(root, uuid);
        return backend.content.addFile(folder, fileName, bytes);
    }

    velto::courier::test::RunResult scan(const std::string &command)
    {
        return runWith(backend, {command, backend.deviceId, "dji.go.v5", "Waypoint", ""});
    }
};

} // namespace

// Each kind of mission file in one device: the frames say what the caller would have got
// from reading each file on its own.
TEST(ScanWithFiles, TheScanLineThenEveryMissionFileFramed)
{
    FilesPhone phone;
    const std::string binary("PK\x03\x04\n\0\r\nvelto-eof x\n", 19);
    phone.mission(kUuidA, std::string(kUuidA) + ".kmz", binary);
    phone.mission(kUuidB, "mission.kmz", "named mission.kmz");
    phone.backend.content.object(phone.mission(kUuidC, std::string(kUuidC) + ".kmz", "secret"))
        .readFails = true;
    phone.mission(kUuidD, std::string(kUuidD) + ".kmz", "");

    const auto plain = phone.scan("scan");
    phone.backend.openedIds.clear();
    const auto result = phone.scan("scan-with-files");

    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.binary);
    const std::string expected = plain.out + "velto-file " + kUuidA + " 19\n" + binary +
                                 "\nvelto-eof " + kUuidA + "\n" + "velto-file " + kUuidB +
                                 " 17\nnamed mission.kmz\nvelto-eof " + kUuidB + "\n" +
                                 "velto-unreadable " + kUuidC + "\n" + "velto-file " + kUuidD +
                                 " 0\n\nvelto-eof " + kUuidD + "\nvelto-end\n";
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(phone.backend.openedIds.size(), 1u) << "one device connection for the whole run";
}

TEST(ScanWithFiles, FilesPastTheLimitAreReportedNotRead)
{
    FilesPhone phone;
    struct Case {
        const char *uuid;
        std::string bytes;
        bool sizeKnown;
        std::string frame;
    };
    const Case cases[] = {
        {kUuidA, "12345678", true,
         std::string("velto-file ") + kUuidA + " 8\n12345678\nvelto-eof " + kUuidA + "\n"},
        {kUuidB, "123456789", true, std::string("velto-large ") + kUuidB + " 9\n"},
        // A device that tells no size: the read itself stops past the limit.
        {kUuidC, "123456789", false, std::string("velto-large ") + kUuidC + " 9\n"},
    };
    std::string expected;
    for (const Case &c : cases) {
        const ObjectId file = phone.mission(c.uuid, std::string(c.uuid) + ".kmz", c.bytes);
        if (!c.sizeKnown)
            phone.backend.content.object(file).properties.size.reset();
        expected += c.frame;
    }
    std::unique_ptr<PortableDevice> device;
    ASSERT_FALSE(failed(phone.backend.openDevice(phone.backend.deviceId, {}, device)));
    const std::vector<MissionRecord> records =
        scanMissions(*device, phone.backend, buildScanRoots("dji.go.v5", "Waypoint", ""));
    ASSERT_EQ(records.size(), 3u);
    phone.backend.content.readCapacities.clear();

    CapturingConsole console;
    EXPECT_TRUE(streamMissionFiles(*device, console, records, 8));
    EXPECT_EQ(console.out, expected + "velto-end\n");
}

TEST(ScanWithFiles, EmptyDeviceAndUnopenableDevice)
{
    FilesPhone phone;
    auto result = phone.scan("scan-with-files");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "[]\nvelto-end\n");

    result = runWith(phone.backend, {"scan-with-files", "\\\\?\\usb#other", "dji.go.v5", "w", ""});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
}

TEST(ScanWithFiles, OutputThatIsRefusedFailsTheRun)
{
    FilesPhone phone;
    phone.mission(kUuidA, std::string(kUuidA) + ".kmz", "kmz");
    CapturingConsole console;
    console.refuseOutput = true;
    EXPECT_EQ(runCourier({"scan-with-files", phone.backend.deviceId, "dji.go.v5", "Waypoint", ""},
                         phone.backend, console),
              kExitFailure);
}
