// The courier's command line, device access, read and overwrite, over the in-memory device.

#include "courier_test_support.h"

#include "core/remote_path.h"
#include "test_support.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace velto::courier;
using velto::courier::fake::FakeDeviceBackend;
using velto::courier::test::kUsage;
using velto::courier::test::runWith;

namespace {

// Relative to a storage, with no leading slash, so that tests can put "/sdcard/", another known
// prefix or the storage name in front of it.
constexpr const char *kMissionFolder = "Android/data/dji.go.v5/files/waypoint/"
                                       "0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b";
const std::string kMissionBytes = "PK\x03\x04 mission bytes\r\n\x1a\x00 end";

// A phone with two storages; the mission lives on the second one, as on phones whose
// first storage is a small system area.
struct Phone {
    FakeDeviceBackend backend;
    ObjectId systemStorage;
    ObjectId storage;
    ObjectId missionFolder;
    ObjectId missionFile;

    Phone()
    {
        systemStorage = backend.content.addStorage("System");
        // Gives the first storage an Android folder too. A lookup of Android/data/... can match
        // its first part here and fail at "data", and must then go on to the other storage.
        backend.content.addPath(systemStorage, "Android/obb");
        storage = backend.content.addStorage("Internal shared storage");
        missionFolder = backend.content.addPath(storage, kMissionFolder);
        missionFile = backend.content.addFile(missionFolder, "mission.kmz", kMissionBytes);
    }

    const std::string &id() const { return backend.deviceId; }

    // Returns every match and not just the first, so a test can tell a clean replacement from a
    // duplicate or a leftover.
    std::vector<ObjectId> filesNamed(const std::string &name)
    {
        return backend.content.childrenNamed(missionFolder, name);
    }
};

// The length is passed explicitly, so the content is not cut at a zero byte and may be empty. The
// file lasts as long as the directory object, which must therefore outlive the courier run.
QString tempFile(const QTemporaryDir &dir, const char *name, const std::string &bytes)
{
    return velto::test::writeFile(dir.filePath(QString::fromUtf8(name)),
                                  QByteArray(bytes.data(), static_cast<int>(bytes.size())));
}

// The courier takes its arguments as UTF-8 byte strings, so Qt paths are converted here before
// they join a command line.
std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

} // namespace

TEST(CourierArguments, WrongShapesPrintTheUsageAndEndWithStatus2)
{
    // Word and count decide together. Other tests show the accepted shapes: "devices" alone, three
    // arguments for a read or an overwrite, and five starting with "scan". "overwrite" is no
    // command word, so it does not rescue a five-argument line.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"read"},
        {"read", "dev"},
        {"a", "b", "c", "d"},
        {"read", "dev", "path", "x", "y"},
        {"overwrite", "dev", "a", "b", "c"},
        {"scan", "dev", "p", "w"},
        {"scan", "dev", "p", "w", "c", "extra"},
    };
    for (const auto &args : cases) {
        Phone phone;
        const auto result = runWith(phone.backend, args);
        EXPECT_EQ(result.status, 2) << args.size();
        EXPECT_EQ(result.err, kUsage);
        EXPECT_EQ(result.out, "");
        // A usage error never touches COM or a device.
        EXPECT_EQ(phone.backend.initializeCalls, 0);
    }
}

TEST(CourierArguments, CommandWordsMatchIgnoringCase)
{
    for (const char *word : {"read", "READ", "Read", "rEaD"}) {
        Phone phone;
        const auto result = runWith(
            phone.backend, {word, phone.id(), kMissionFolder + std::string("/mission.kmz")});
        EXPECT_EQ(result.status, 0) << word;
        EXPECT_EQ(result.out, kMissionBytes) << word;
    }
    for (const char *word : {"scan", "SCAN", "Scan"}) {
        Phone phone;
        // The empty last argument still counts, which makes this the five-argument shape of a
        // scan.
        const auto result = runWith(phone.backend, {word, phone.id(), "dji.go.v5", "waypoint", ""});
        EXPECT_EQ(result.status, 0) << word;
        // rfind with position 0 can match just at the start, so this tests the opening of the JSON
        // array without fixing the rest of it.
        EXPECT_EQ(result.out.rfind("[{\"uuid\":", 0), 0u) << word;
    }
}

TEST(CourierArguments, ThreeArgumentsStartingWithScanAreAnOverwriteOfDeviceScan)
{
    Phone phone;
    // A scan needs five arguments, so these three are read as device "scan", remote path "x" and
    // local file "y". The opened id recorded below proves that reading.
    const auto result = runWith(phone.backend, {"scan", "x", "y"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "overwrite failed: 0x80070002\n");
    EXPECT_EQ(phone.backend.openedIds, std::vector<std::string>{"scan"});
}

TEST(CourierArguments, ComInitialisationFailureEndsEveryCommandWithStatus1)
{
    const std::vector<std::vector<std::string>> commands = {
        {"read", "dev", "a/b"}, {"dev", "a/b", "local"}, {"scan", "dev", "p", "w", "c"}};
    for (const auto &args : commands) {
        Phone phone;
        phone.backend.initializeResult = hresult(0x80010106u); // RPC_E_CHANGED_MODE
        const auto result = runWith(phone.backend, args);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "CoInitializeEx failed: 0x80010106\n");
        EXPECT_TRUE(phone.backend.openedIds.empty());
        // COM wants CoUninitialize to balance successful initialisations. After a failed one, the
        // extra call could undo an initialisation that belongs to someone else.
        EXPECT_EQ(phone.backend.uninitializeCalls, 0);
    }
}

TEST(CourierDevice, ShellPathAndBareDeviceIdOpenTheSameDeviceWithOurClientInformation)
{
    Phone phone;
    // The shell names a device as the This PC folder, a backslash and then the device id. The
    // courier has to cut that front part off before opening.
    const std::string shellPath = "::{20D04FE0-3AEA-1069-A2D8-08002B30309D}\\" + phone.id();
    for (const std::string &path : {shellPath, phone.id()}) {
        // Cleared per pass, so the comparison below sees the opens of this path form alone.
        phone.backend.openedIds.clear();
        const auto result =
            runWith(phone.backend, {"read", path, kMissionFolder + std::string("/mission.kmz")});
        EXPECT_EQ(result.status, 0) << path;
        EXPECT_EQ(phone.backend.openedIds, std::vector<std::string>{phone.id()});
    }
    ASSERT_TRUE(phone.backend.lastClient);
    EXPECT_EQ(phone.backend.lastClient->name, "VeltoLink WPD Helper");
    EXPECT_EQ(phone.backend.lastClient->majorVersion, 1u);
    EXPECT_EQ(phone.backend.lastClient->minorVersion, 0u);
    EXPECT_EQ(phone.backend.lastClient->revision, 0u);
    // 0x20000 is SECURITY_IMPERSONATION, the impersonation level 2 shifted left by 16 bits, which
    // lets the device driver act with the caller's identity.
    EXPECT_EQ(phone.backend.lastClient->securityQualityOfService, 0x20000u);
    // Compares the totals over both runs: each successful initialisation has its matching release.
    EXPECT_EQ(phone.backend.initializeCalls, phone.backend.uninitializeCalls);
}

TEST(CourierDevice, DeviceIdIsTheTailFromTheFirstWin32Prefix)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\\\\?\\usb#a", "\\\\?\\usb#a"},
        {"::{x}\\\\?\\usb#a\\\\?\\b", "\\\\?\\usb#a\\\\?\\b"},
        {"usb#a", "usb#a"},
        {"\\\\?", "\\\\?"},
        {"", ""},
    };
    for (const auto &[path, id] : cases)
        EXPECT_EQ(deviceIdFromPath(path), id) << path;
}

TEST(CourierPaths, NormalisationRemovesOneKnownPrefixAfterTurningBackslashes)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/sdcard/DJI/a.kmz", "DJI/a.kmz"},
        {"sdcard/DJI", "DJI"},
        {"/storage/emulated/0/DJI", "DJI"},
        {"storage/emulated/0/DJI", "DJI"},
        {"/mnt/sdcard/DJI", "DJI"},
        {"mnt/sdcard/DJI", "DJI"},
        {"\\sdcard\\DJI\\a.kmz", "DJI/a.kmz"},
        {"/DJI", "DJI"},
        // Only one prefix goes.
        {"/sdcard/sdcard/DJI", "sdcard/DJI"},
        {"/storage/emulated/0", "storage/emulated/0"},
        {"sdcardDJI", "sdcardDJI"},
        {"DJI/a", "DJI/a"},
    };
    // A prefix must be followed by a slash to be removed: "sdcardDJI" stays whole, and
    // "/storage/emulated/0" loses just its leading slash. Backslashes have to be turned first, or
    // "\sdcard\DJI\a.kmz" would not match any prefix.
    for (const auto &[path, normalised] : cases)
        EXPECT_EQ(normalizeRemotePath(path), normalised) << path;
    // Splitting drops empty parts, so doubled and trailing slashes have no effect. It normalises
    // as well, which is why "/sdcard/" leaves no parts; an overwrite refuses such a path.
    EXPECT_EQ(splitRemotePath("//a///b/"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(splitRemotePath("/sdcard/").empty());
}

TEST(CourierRead, EveryPathFormNamesTheSameFile)
{
    const std::vector<std::string> paths = {
        std::string("/sdcard/") + kMissionFolder + "/mission.kmz",
        std::string("storage/emulated/0/") + kMissionFolder + "/mission.kmz",
        "Android\\data\\dji.go.v5\\files\\waypoint\\0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b\\mission."
        "kmz",
        std::string("Internal shared storage/") + kMissionFolder + "/mission.kmz",
        "/ANDROID/Data/DJI.GO.V5/files/WAYPOINT/0B3F6A4E-9C1D-4F7E-8A2B-5D6C7E8F9A0B/Mission.KMZ",
    };
    // The forms cover both slash directions, known prefixes, a leading storage name and different
    // letter case. All must reach the file on the second storage.
    for (const std::string &path : paths) {
        Phone phone;
        const auto result = runWith(phone.backend, {"read", phone.id(), path});
        EXPECT_EQ(result.status, 0) << path;
        EXPECT_EQ(result.out, kMissionBytes) << path;
        // The mission bytes contain CR LF, and a Windows text-mode stream would write a further CR
        // before the LF. Output must be switched to binary for the copy to match.
        EXPECT_TRUE(result.binary);
        EXPECT_EQ(result.err, "");
    }
}

TEST(CourierRead, NameLookupsFallBackToTheObjectNameAndSkipUnreadableChildren)
{
    Phone phone;
    auto &content = phone.backend.content;
    const ObjectId folder = content.addPath(phone.storage, "DCIM");
    // An unreadable child before the wanted one must not end the search.
    content.object(content.addFile(folder, "broken.jpg", "x")).propertiesFail = true;
    const ObjectId named = content.addFile(folder, "shown name.jpg", "by object name");
    // With the file name emptied, the object name is the one thing left to match. The request is
    // in upper case, so the fallback has to ignore case as well.
    content.object(named).properties.originalFileName = "";
    const auto result = runWith(phone.backend, {"read", phone.id(), "DCIM/SHOWN NAME.JPG"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "by object name");
}

TEST(CourierRead, FailuresEndWithStatus1AndTheirCode)
{
    struct Case {
        const char *name;
        std::string path;
        std::string message;
    };
    // Two codes separate the causes: 0x80070057, invalid argument, for a target that exists but is
    // no file, and 0x80070490, element not found, when a part of the path is missing.
    const std::vector<Case> cases = {
        {"folder", kMissionFolder, "read failed: 0x80070057\n"},
        {"storage", "Internal shared storage", "read failed: 0x80070057\n"},
        {"missing file", std::string(kMissionFolder) + "/nothing.kmz", "read failed: 0x80070490\n"},
        {"missing folder", "Android/nothing/mission.kmz", "read failed: 0x80070490\n"},
    };
    for (const Case &c : cases) {
        Phone phone;
        const auto result = runWith(phone.backend, {"read", phone.id(), c.path});
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_EQ(result.err, c.message) << c.name;
        EXPECT_EQ(result.out, "") << c.name;
    }
}

TEST(CourierRead, EnumerationErrorsEndTheSearch)
{
    // Below a storage an error ends that walk; the other storages are tried, then "not found".
    Phone phone;
    const ObjectId folder = phone.backend.content.addPath(phone.storage, "DJI");
    phone.backend.content.addFile(folder, "first.txt", "1");
    phone.backend.content.addFile(folder, "a.txt", "a");
    // The fault comes after one child: first.txt is delivered and a.txt behind it is not reached.
    // The caller sees 0x80070490 for "not found", not the 0x8007001f raised here.
    phone.backend.content.enumerationFaults[folder] = {1, hresult(0x8007001Fu)};
    auto result = runWith(phone.backend, {"read", phone.id(), "DJI/a.txt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "read failed: 0x80070490\n");

    // The device root's own enumeration error is the command's.
    Phone broken;
    // Here the listing fails before it delivers a storage. There is nowhere else to look, so the
    // device's own code reaches the caller.
    broken.backend.content.enumerationFaults[kDeviceObjectId] = {0, hresult(0x8007001Fu)};
    result = runWith(broken.backend, {"read", broken.id(), "DJI/a.txt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "read failed: 0x8007001f\n");
}

TEST(CourierRead, ChunkSizeIsThePreferredSizeOnlyBelowOneMebibyte)
{
    const std::string data(200000, 'k');
    // Preferred sizes from 1 to 1048575 are used as they are; 0 and anything from 1048576 up fall
    // back to 65536. With that fallback the 200000 bytes take four reads, three full ones and a
    // last one of 3392 bytes.
    const std::vector<std::pair<std::uint32_t, std::uint32_t>> cases = {
        {0, 65536},         {1, 1},           {4096, 4096},
        {1048575, 1048575}, {1048576, 65536}, {0xFFFFFFFFu, 65536},
    };
    for (const auto &[preferred, used] : cases) {
        Phone phone;
        phone.backend.content.addFile(phone.missionFolder, "big.bin", data);
        phone.backend.content.preferredReadChunk = preferred;
        const auto result =
            runWith(phone.backend, {"read", phone.id(), kMissionFolder + std::string("/big.bin")});
        EXPECT_EQ(result.status, 0) << preferred;
        EXPECT_EQ(result.out, data) << preferred;
        ASSERT_FALSE(phone.backend.content.readCapacities.empty());
        // Looks at the buffer size offered to the first read; the equality above already shows
        // that the chunks join up without loss.
        EXPECT_EQ(phone.backend.content.readCapacities.front(), used) << preferred;
    }
}

TEST(CourierRead, StandardOutputRefusingBytesIsAFailure)
{
    Phone phone;
    velto::courier::test::CapturingConsole console;
    console.refuseOutput = true;
    // Calls runCourier directly because the console has to be set to refuse output beforehand. The
    // device side works here, so the failure code 0x80004005 comes from the output side.
    const int status = runCourier(
        {"read", phone.id(), kMissionFolder + std::string("/mission.kmz")}, phone.backend, console);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(console.err, "read failed: 0x80004005\n");
}

TEST(CourierOverwrite, CreatesAMissingFileAndReplacesAnExistingOneWithExactlyOneCopy)
{
    QTemporaryDir dir;
    const std::string newBytes = "new mission bytes, longer than the old ones";
    const std::string local = utf8(tempFile(dir, "local upload.kmz", newBytes));
    struct Case {
        const char *name;
        const char *remoteName; // as the command asks for it
        const char *existing;   // as the device has it, or nullptr
    };
    const std::vector<Case> cases = {
        {"missing", "other.kmz", nullptr},
        {"existing", "mission.kmz", "mission.kmz"},
        {"existing in other case", "mission.kmz", "MISSION.KMZ"},
    };
    for (const Case &c : cases) {
        Phone phone;
        // Renames the stored file for the third case. The lookup ignores case, so MISSION.KMZ has
        // to be found and deleted, and the new file takes the spelling of the command.
        if (c.existing && std::string(c.existing) != "mission.kmz")
            phone.backend.content.object(phone.missionFile).properties.originalFileName =
                c.existing;
        const std::string remote = std::string("/sdcard/") + kMissionFolder + "/" + c.remoteName;
        const auto result = runWith(phone.backend, {phone.id(), remote, local});
        EXPECT_EQ(result.status, 0) << c.name;
        EXPECT_EQ(result.err, "") << c.name;
        EXPECT_EQ(result.out, "") << c.name;

        // The old object is gone and one file of the remote name holds the local bytes.
        const auto files = phone.filesNamed(c.remoteName);
        ASSERT_EQ(files.size(), 1u) << c.name;
        const auto &created = phone.backend.content.object(files.front());
        // A different id shows that the file was deleted and created anew, not rewritten in place.
        EXPECT_NE(created.id, phone.missionFile) << c.name;
        EXPECT_EQ(created.data, newBytes) << c.name;
        EXPECT_EQ(created.properties.size, newBytes.size()) << c.name;
        EXPECT_EQ(created.properties.originalFileName, c.remoteName) << c.name;
        EXPECT_EQ(created.properties.contentType, ContentType::genericFile) << c.name;
        // In the "missing" case the command targets other.kmz, so the neighbouring mission.kmz
        // must survive. In the two others the old object must be gone.
        EXPECT_EQ(phone.backend.content.contains(phone.missionFile), c.existing == nullptr)
            << c.name;
    }
}

TEST(CourierOverwrite, WritesInThePreferredChunkSizeAnEmptyAndALargeFile)
{
    QTemporaryDir dir;
    // The empty file must still produce an object with no data. The large one does not divide
    // evenly: 73 chunks of 4096 make 299008 bytes, which leaves 993 for a shorter last write.
    for (const std::string &bytes : {std::string(), std::string(300001, 'z')}) {
        Phone phone;
        phone.backend.content.preferredWriteChunk = 4096;
        const std::string local = utf8(tempFile(dir, "upload.bin", bytes));
        const auto result = runWith(
            phone.backend, {phone.id(), kMissionFolder + std::string("/mission.kmz"), local});
        EXPECT_EQ(result.status, 0);
        const auto files = phone.filesNamed("mission.kmz");
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(phone.backend.content.object(files.front()).data, bytes);
    }
}

TEST(CourierOverwrite, FailuresKeepTheCodeAndSayWhatIsLeftOnTheDevice)
{
    QTemporaryDir dir;
    const std::string local = utf8(tempFile(dir, "local.kmz", "replacement"));
    const std::string localFolder = utf8(dir.path());
    const std::string missing = utf8(dir.filePath(QStringLiteral("missing.kmz")));
    const std::string remote = std::string(kMissionFolder) + "/mission.kmz";

    struct Case {
        const char *name;
        // Prepares the device's fault before the run. It is null for cases whose fault lies in the
        // paths alone, hence the check before the call.
        std::function<void(Phone &)> arrange;
        std::string remote;
        std::string local;
        std::string message;
        // Tells on which side of the delete the failure falls: before it, or in the delete itself,
        // the old mission stays; after it, neither the old nor a partial file remains.
        bool oldFileKept;
    };
    // Paths, parent folder and local file are checked before anything is deleted. In the short
    // write the device takes 3 bytes where "replacement" has 11, and the courier reports
    // 0x80004005 instead of a success with cut data.
    const std::vector<Case> cases = {
        {"empty remote path", nullptr, "", local, "overwrite failed: 0x80070057\n", true},
        {"prefix only", nullptr, "/sdcard/", local, "overwrite failed: 0x80070057\n", true},
        {"missing parent", nullptr, "Android/nothing/mission.kmz", local,
         "overwrite failed: 0x80070490\n", true},
        {"failed delete", [](Phone &p) { p.backend.content.deleteResult = hresult(0x80070005u); },
         remote, local, "overwrite failed: 0x80070005\n", true},
        // The local file is opened before the delete: a bad local path costs nothing.
        {"local file missing", nullptr, remote, missing, "overwrite failed: 0x80070002\n", true},
        {"local path is a folder", nullptr, remote, localFolder, "overwrite failed: 0x80070002\n",
         true},
        // After the delete, a refused creation leaves no file of that name.
        {"short write", [](Phone &p) { p.backend.content.writeAcceptLimit = 3; }, remote, local,
         "overwrite failed: 0x80004005\n", false},
        {"commit refused", [](Phone &p) { p.backend.content.commitResult = hresult(0x8007000Eu); },
         remote, local, "overwrite failed: 0x8007000e\n", false},
    };
    for (const Case &c : cases) {
        Phone phone;
        if (c.arrange)
            c.arrange(phone);
        const auto result = runWith(phone.backend, {phone.id(), c.remote, c.local});
        EXPECT_EQ(result.status, 1) << c.name;
        EXPECT_EQ(result.err, c.message) << c.name;
        EXPECT_EQ(result.out, "") << c.name;
        const auto files = phone.filesNamed("mission.kmz");
        if (c.oldFileKept) {
            // Compares ids and not just names, so an original that was deleted and recreated would
            // not pass as kept.
            ASSERT_EQ(files, std::vector<ObjectId>{phone.missionFile}) << c.name;
            EXPECT_EQ(phone.backend.content.object(phone.missionFile).data, kMissionBytes);
        } else {
            EXPECT_TRUE(files.empty()) << c.name;
        }
    }
}

TEST(CourierOverwrite, LocalPathsAreUtf8)
{
    QTemporaryDir dir;
    // The name mixes Latin and Chinese characters, which no single Western code page can hold.
    // Opening the file works if the argument's bytes are read as UTF-8.
    const std::string local = utf8(tempFile(dir, "Mission über 航点.kmz", "unicode path"));
    Phone phone;
    const auto result =
        runWith(phone.backend, {phone.id(), kMissionFolder + std::string("/mission.kmz"), local});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(phone.backend.content.object(phone.filesNamed("mission.kmz").front()).data,
              "unicode path");
}

TEST(CourierDevices, ListsEveryAttachedDeviceAsJson)
{
    Phone phone;
    AttachedDevice rc;
    rc.location = "001/007";
    rc.vendorId = 0x2ca3;
    rc.productId = 0x1f;
    rc.vendor = "DJI";
    rc.product = "RC \"N1\"";
    rc.serial = "5YSNW20A13000329";
    rc.friendlyName = "Pilot's RC";
    rc.storages = {"Internal shared storage", "SD card"};
    rc.opened = true;
    // Sets just the location and ids, as for a device that could not be opened. The other texts
    // must then be printed as empty strings, not left out, so each entry has the same keys.
    AttachedDevice held;
    held.location = "002/003";
    held.vendorId = 0x18d1;
    held.productId = 0x4ee1;
    phone.backend.attached = {rc, held};
    const auto result = runWith(phone.backend, {"devices"});
    EXPECT_EQ(result.status, 0) << result.err;
    // Ids are printed as four lower-case hex digits, so 0x1f becomes "001f". The double quotes in
    // the product name are escaped, the apostrophe is not, and the array ends with a newline.
    EXPECT_EQ(result.out,
              "[{\"location\":\"001/007\",\"vendorId\":\"2ca3\",\"productId\":\"001f\","
              "\"vendor\":\"DJI\",\"product\":\"RC \\\"N1\\\"\",\"serial\":\"5YSNW20A13000329\","
              "\"friendlyName\":\"Pilot's RC\",\"storages\":[\"Internal shared storage\","
              "\"SD card\"],\"opened\":true},"
              "{\"location\":\"002/003\",\"vendorId\":\"18d1\",\"productId\":\"4ee1\","
              "\"vendor\":\"\",\"product\":\"\",\"serial\":\"\",\"friendlyName\":\"\","
              "\"storages\":[],\"opened\":false}]\n");

    phone.backend.attached.clear();
    EXPECT_EQ(runWith(phone.backend, {"DEVICES"}).out, "[]\n");
    // A backend that cannot list devices is an error with status 1 and 0x80004001, not
    // implemented, so a caller can tell it from "[]", where no device is attached.
    phone.backend.listResult = kNotImplemented;
    const auto unsupported = runWith(phone.backend, {"devices"});
    EXPECT_EQ(unsupported.status, 1);
    EXPECT_EQ(unsupported.err, "devices failed: 0x80004001\n");
}

// libmtp cannot claim a phone GVFS or kiod holds: the code stays for the caller, and a
// second line says what to do instead of leaving the pilot with a bare number.
TEST(CourierDevices, ADeviceHeldByAnotherProgramFailsWithTheHint)
{
    Phone phone;
    phone.backend.heldByAnotherProgram = true;
    const auto read =
        runWith(phone.backend, {"read", phone.id(), kMissionFolder + std::string("/mission.kmz")});
    EXPECT_EQ(read.status, 1);
    // 0x800700aa is the Win32 "resource in use" error as an HRESULT. The code line keeps its usual
    // form and comes first, so a caller that parses it is not disturbed by the hint.
    EXPECT_EQ(read.err, "read failed: 0x800700aa\n" + std::string(deviceBusyHint()));
    // The hint has to contain a command the user can run; gio mount -u releases a GVFS mount.
    EXPECT_NE(read.err.find("gio mount -u"), std::string::npos);
}
