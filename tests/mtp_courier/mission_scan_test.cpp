// The scan command: roots, UUID folders, mission and preview lookup, dates and the JSON.

#include "courier_test_support.h"

#include "core/file_time.h"
#include "core/mission_json.h"
#include "core/mission_scan.h"

#include <gtest/gtest.h>

using namespace velto::courier;
using velto::courier::fake::FakeDeviceBackend;
using velto::courier::test::kUuidA;
using velto::courier::test::kUuidB;
using velto::courier::test::runWith;

namespace {

constexpr const char *kRoot = "Android/data/dji.go.v5/files/waypoint";
constexpr std::int64_t kSeconds = 1700000000;

FileTimeUtc fileTimeOf(std::int64_t unixSeconds)
{
    return FileTimeUtc{kUnixEpochTicks + static_cast<std::uint64_t>(unixSeconds) * kTicksPerSecond};
}

struct ScanPhone {
    FakeDeviceBackend backend;
    ObjectId storage = backend.content.addStorage("Internal shared storage");

    ObjectId root(const std::string &path) { return backend.content.addPath(storage, path); }

    // A mission folder holding the given files, all carrying the date.
    ObjectId mission(const ObjectId &root, const std::string &uuid,
                     const std::vector<std::string> &files,
                     std::optional<DateValue> date = DateValue(fileTimeOf(kSeconds)))
    {
        const ObjectId folder = backend.content.addFolder(root, uuid);
        for (const std::string &name : files)
            backend.content.object(backend.content.addFile(folder, name, "kmz"))
                .properties.dateModified = date;
        return folder;
    }

    void preview(const ObjectId &root, const std::string &uuid, const std::string &fileName)
    {
        const ObjectId folder = backend.content.addPath(root, "map_preview/" + uuid);
        backend.content.addFile(folder, fileName, "jpeg");
    }

    velto::courier::test::RunResult scan(const std::string &packages = "dji.go.v5",
                                         const std::string &folders = "waypoint",
                                         const std::string &candidates = "")
    {
        return runWith(backend, {"scan", backend.deviceId, packages, folders, candidates});
    }
};

std::string record(const std::string &root, const std::string &uuid, const std::string &file,
                   const std::string &preview, const std::string &seconds)
{
    const std::string previewJson =
        preview.empty() ? "null"
                        : "\"/sdcard/" + root + "/map_preview/" + uuid + "/" + preview + "\"";
    return "{\"uuid\":\"" + uuid + "\",\"missionPath\":\"/sdcard/" + root + "/" + uuid + "/" +
           file + "\",\"previewPath\":" + previewJson +
           ",\"previewAvailable\":" + (preview.empty() ? "false" : "true") +
           ",\"unixSeconds\":" + seconds + ",\"waypointRoot\":\"/sdcard/" + root + "\"}";
}

} // namespace

TEST(MissionScanNames, UuidTestMatchesTheWholeName)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {kUuidA, true},
        {kUuidB, true},
        {"0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b1", false}, // 13-character last group
        {"0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0", false},
        {"0b3f6a4e9c1d-4f7e-8a2b-5d6c7e8f9a0b", false},
        {"x0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b", false},
        {"0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b ", false},
        {"0g3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b", false},
        {"", false},
    };
    for (const auto &[name, isUuid] : cases)
        EXPECT_EQ(isMissionUuid(name), isUuid) << name;
}

TEST(MissionScanRoots, CandidatesFirstThenPackagesTimesFoldersWithoutExactDuplicates)
{
    struct Case {
        const char *packages;
        const char *folders;
        const char *candidates;
        std::vector<std::string> roots;
    };
    const std::vector<Case> cases = {
        {"dji.go.v5",
         "waypoint;Waypoint",
         "/sdcard/Android/data/dji.go.v5/files/waypoint",
         {"Android/data/dji.go.v5/files/waypoint", "Android/data/dji.go.v5/files/Waypoint"}},
        {"a;b",
         "w1;w2",
         "",
         {"Android/data/a/files/w1", "Android/data/a/files/w2", "Android/data/b/files/w1",
          "Android/data/b/files/w2"}},
        // Empty items dropped, nothing trimmed, an all-prefix candidate dropped.
        {";a;;", ";w;", ";/;/sdcard/;DJI\\x; keep ", {"DJI/x", " keep ", "Android/data/a/files/w"}},
        {"", "w", "", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(buildScanRoots(c.packages, c.folders, c.candidates), c.roots) << c.candidates;
}

TEST(MissionScanJson, EscapesBackslashQuoteAndEveryControlCharacter)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"a\\b", "a\\\\b"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"l1\nl2\rl3\tend", "l1\\nl2\\rl3\\tend"},
        // Raw control characters are not JSON: a parser would refuse the whole scan.
        {std::string("bell\x07", 5), "bell\\u0007"},
        {std::string("esc\x1b[2J nul\0 us\x1f", 16), "esc\\u001b[2J nul\\u0000 us\\u001f"},
        {"Wegpunkt \xC3\xBC \xE8\x88\xAA", "Wegpunkt \xC3\xBC \xE8\x88\xAA"},
    };
    for (const auto &[text, escaped] : cases)
        EXPECT_EQ(jsonEscape(text), escaped) << text;
}

TEST(MissionScan, EmptyDevicePrintsAnEmptyArray)
{
    ScanPhone phone;
    const auto result = phone.scan();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "[]\n");
    EXPECT_EQ(result.err, "");
}

TEST(MissionScan, MissionFilesPreviewsAndFolderFilters)
{
    struct Case {
        const char *name;
        std::function<void(ScanPhone &, const ObjectId &)> arrange;
        std::string json;
    };
    const std::string root = kRoot;
    const std::vector<Case> cases = {
        {"both mission names: mission.kmz wins",
         [](ScanPhone &p, const ObjectId &r) {
             p.mission(r, kUuidA, {std::string(kUuidA) + ".kmz", "mission.kmz"});
         },
         "[" + record(root, kUuidA, "mission.kmz", "", "1700000000") + "]\n"},
        {"uuid-named mission file",
         [](ScanPhone &p, const ObjectId &r) {
             p.mission(r, kUuidB, {std::string(kUuidB) + ".kmz"});
         },
         "[" + record(root, kUuidB, std::string(kUuidB) + ".kmz", "", "1700000000") + "]\n"},
        {"no mission file, preview present: no record",
         [](ScanPhone &p, const ObjectId &r) {
             p.mission(r, kUuidA, {"other.kmz"});
             p.preview(r, kUuidA, std::string(kUuidA) + ".jpg");
         },
         "[]\n"},
        {"13-character last group and non-folders are no missions",
         [](ScanPhone &p, const ObjectId &r) {
             p.mission(r, std::string(kUuidA) + "1", {"mission.kmz"});
             p.backend.content.addFile(r, kUuidB, "a file named like a uuid");
         },
         "[]\n"},
        {"preview lookup ignores case and prefers jpg",
         [](ScanPhone &p, const ObjectId &r) {
             p.mission(r, kUuidA, {"MISSION.KMZ"});
             p.preview(r, kUuidA, std::string(kUuidA) + ".PNG");
             p.mission(r, kUuidB, {"mission.kmz"});
             p.preview(r, kUuidB, std::string(kUuidB) + ".png");
             p.preview(r, kUuidB, std::string(kUuidB) + ".jpeg");
         },
         "[" + record(root, kUuidA, "mission.kmz", std::string(kUuidA) + ".png", "1700000000") +
             "," +
             record(root, kUuidB, "mission.kmz", std::string(kUuidB) + ".jpeg", "1700000000") +
             "]\n"},
        {"map_preview without the mission's folder",
         [](ScanPhone &p, const ObjectId &r) {
             p.mission(r, kUuidA, {"mission.kmz"});
             p.preview(r, kUuidB, std::string(kUuidB) + ".jpg");
         },
         "[" + record(root, kUuidA, "mission.kmz", "", "1700000000") + "]\n"},
        {"unreadable children are left out",
         [](ScanPhone &p, const ObjectId &r) {
             const ObjectId hidden = p.mission(r, kUuidB, {"mission.kmz"});
             p.backend.content.object(hidden).propertiesFail = true;
             p.mission(r, kUuidA, {"mission.kmz"});
         },
         "[" + record(root, kUuidA, "mission.kmz", "", "1700000000") + "]\n"},
    };
    for (const Case &c : cases) {
        ScanPhone phone;
        c.arrange(phone, phone.root(kRoot));
        const auto result = phone.scan();
        EXPECT_EQ(result.status, 0) << c.name;
        EXPECT_EQ(result.out, c.json) << c.name;
    }
}

TEST(MissionScan, FirstRootWithMissionsEndsTheScan)
{
    ScanPhone phone;
    const ObjectId empty = phone.root("DJI/empty");
    phone.backend.content.addFolder(empty, kUuidA); // a UUID folder without mission file
    const ObjectId remembered = phone.root("DJI/remembered");
    phone.mission(remembered, kUuidB, {"mission.kmz"});
    const ObjectId packageRoot = phone.root(kRoot);
    phone.mission(packageRoot, kUuidA, {"mission.kmz"});
    phone.mission(packageRoot, "c1b2c3d4-e5f6-4789-abcd-ef0123456789", {"mission.kmz"});

    // Unresolvable and unlistable roots are skipped silently.
    const ObjectId broken = phone.root("DJI/broken");
    phone.backend.content.enumerationFaults[broken] = {0, hresult(0x8007001Fu)};
    const auto result = phone.scan("dji.go.v5", "waypoint",
                                   "/sdcard/DJI/missing;/sdcard/DJI/broken;/sdcard/DJI/empty;"
                                   "/sdcard/DJI/remembered");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "[" + record("DJI/remembered", kUuidB, "mission.kmz", "", "1700000000") + "]\n");

    // Without the remembered roots the package root is found.
    const auto fallback = phone.scan("dji.go.v5", "waypoint", "/sdcard/DJI/empty");
    EXPECT_EQ(fallback.out.substr(0, 12), "[{\"uuid\":\"0b");
    EXPECT_NE(fallback.out.find("c1b2c3d4"), std::string::npos);
}

TEST(MissionScan, DatesFromFileTimesOleDatesOrTheFolder)
{
    // The host runs two hours ahead of UTC; a device giving OLE dates gives local time.
    const std::int64_t offset = 2 * 3600;
    const double oleDays = (kSeconds + offset) / 86400.0 + 25569.0;
    struct Case {
        const char *name;
        std::optional<DateValue> fileDate;
        std::optional<DateValue> folderDate;
        std::string seconds;
    };
    const std::vector<Case> cases = {
        {"file time UTC", DateValue(fileTimeOf(kSeconds)), std::nullopt, "1700000000"},
        {"OLE date local", DateValue(OleDateLocal{oleDays}), std::nullopt, "1700000000"},
        {"file without date: the folder's", std::nullopt, DateValue(fileTimeOf(kSeconds - 60)),
         "1699999940"},
        {"unsupported kind: the folder's", DateValue(UnsupportedDate{}),
         DateValue(fileTimeOf(kSeconds - 60)), "1699999940"},
        {"before 1970 on both", DateValue(FileTimeUtc{kUnixEpochTicks - 1}),
         DateValue(OleDateLocal{0.0}), "null"},
        {"no dates at all", std::nullopt, std::nullopt, "null"},
    };
    for (const Case &c : cases) {
        ScanPhone phone;
        phone.backend.localUtcOffsetSeconds = offset;
        const ObjectId folder =
            phone.mission(phone.root(kRoot), kUuidA, {"mission.kmz"}, c.fileDate);
        phone.backend.content.object(folder).properties.dateModified = c.folderDate;
        const auto result = phone.scan();
        EXPECT_EQ(result.out, "[" + record(kRoot, kUuidA, "mission.kmz", "", c.seconds) + "]\n")
            << c.name;
    }
}

TEST(MissionScan, OleDatesConvertToTheSameSecondAsFileTimes)
{
    const std::vector<std::pair<double, std::optional<std::uint64_t>>> cases = {
        {25569.0, kUnixEpochTicks},                             // 1970-01-01 00:00
        {25569.5, kUnixEpochTicks + 43200 * kTicksPerSecond},   // noon
        {25569.0 + 0.4 / 86400, kUnixEpochTicks},               // rounds to the second
        {-1.25, (109204ull * 86400 + 21600) * kTicksPerSecond}, // 1899-12-29 06:00
        {-200000.0, std::nullopt},                              // before 1601
        {3000000.0, std::nullopt},                              // after 9999
    };
    for (const auto &[ole, ticks] : cases)
        EXPECT_EQ(oleDateToFileTime(ole), ticks) << ole;
}

TEST(MissionScan, QuotesBackslashesAndUtf8InNamesReachTheJsonEscapedOrRaw)
{
    ScanPhone phone;
    // The package is not normalised: its backslash splits a folder on the device but stays
    // in the printed paths.
    const std::string package = "dji\\\"q\"";
    const std::string folder = "Wegpunkte \xC3\xBC\xE8\x88\xAA";
    const ObjectId root = phone.root("Android/data/dji/\"q\"/files/" + folder);
    phone.mission(root, kUuidA, {"mission.kmz"});
    const auto result = phone.scan(package, folder, "");
    const std::string printedRoot = "Android/data/dji\\\\\\\"q\\\"/files/" + folder;
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out,
              "[" + record(printedRoot, kUuidA, "mission.kmz", "", "1700000000") + "]\n");
}

TEST(MissionScan, DeviceThatCannotBeOpenedPrintsNothingAndEndsWithStatus1)
{
    ScanPhone phone;
    const auto result =
        runWith(phone.backend, {"scan", "\\\\?\\usb#other", "dji.go.v5", "waypoint", ""});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
}
