#include "core/mission_scan.h"

#include "common/uuid_name.h"
#include "core/device_session.h"
#include "core/mission_json.h"
#include "core/object_lookup.h"
#include "core/remote_path.h"

#include <algorithm>
#include <array>

namespace velto::courier {

namespace {

constexpr std::string_view kSdcard = "/sdcard/";

void addRoot(std::vector<std::string> &roots, std::string root)
{
    // Exact comparison: "waypoint" and "Waypoint" are two roots.
    if (std::find(roots.begin(), roots.end(), root) == roots.end())
        roots.push_back(std::move(root));
}

// The mission file of a mission folder: "mission.kmz", else "<uuid>.kmz".
std::optional<std::pair<ObjectId, std::string>>
findMissionFile(PortableDevice &device, const ObjectId &folder, const std::string &uuid)
{
    for (std::string fileName : {std::string("mission.kmz"), uuid + ".kmz"}) {
        ObjectId file;
        if (!failed(findChildObject(device, folder, fileName, file)))
            return std::make_pair(std::move(file), std::move(fileName));
    }
    return std::nullopt;
}

// "<uuid>.<jpg|jpeg|png>" in "map_preview/<uuid>" below the root, as its device path.
std::optional<std::string> findPreview(PortableDevice &device, const ObjectId &mapPreview,
                                       const std::string &root, const std::string &uuid)
{
    ObjectId previewFolder;
    if (failed(findChildObject(device, mapPreview, uuid, previewFolder)))
        return std::nullopt;
    for (std::string_view extension : {"jpg", "jpeg", "png"}) {
        const std::string fileName = uuid + "." + std::string(extension);
        ObjectId preview;
        if (!failed(findChildObject(device, previewFolder, fileName, preview)))
            return std::string(kSdcard)
                .append(root)
                .append("/map_preview/")
                .append(uuid)
                .append("/")
                .append(fileName);
    }
    return std::nullopt;
}

std::vector<MissionRecord> scanRoot(PortableDevice &device, const DeviceBackend &backend,
                                    const std::string &root)
{
    std::vector<MissionRecord> records;
    ObjectId rootId;
    if (failed(resolveObjectPath(device, splitRemotePath(root), rootId)))
        return records;
    std::vector<std::string> names;
    if (failed(listFolderNames(device, rootId, names)))
        return records;

    // "map_preview" is looked up once per root, when the first mission needs it.
    std::optional<std::optional<ObjectId>> mapPreview;
    for (const std::string &name : names) {
        if (!isMissionUuid(name))
            continue;
        ObjectId folder;
        if (failed(findChildObject(device, rootId, name, folder)))
            continue;
        const auto missionFile = findMissionFile(device, folder, name);
        if (!missionFile)
            continue;

        if (!mapPreview) {
            ObjectId id;
            mapPreview = failed(findChildObject(device, rootId, "map_preview", id))
                             ? std::optional<ObjectId>()
                             : std::optional<ObjectId>(id);
        }

        MissionRecord record;
        record.uuid = name;
        record.missionPath =
            std::string(kSdcard).append(root).append("/").append(name).append("/").append(
                missionFile->second);
        if (*mapPreview)
            record.previewPath = findPreview(device, **mapPreview, root, name);
        record.unixSeconds = readModifiedTime(device, missionFile->first, backend);
        if (!record.unixSeconds)
            record.unixSeconds = readModifiedTime(device, folder, backend);
        record.waypointRoot = std::string(kSdcard) + root;
        record.missionFileId = missionFile->first;
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

std::vector<std::string> buildScanRoots(std::string_view packages, std::string_view waypointFolders,
                                        std::string_view candidateRoots)
{
    std::vector<std::string> roots;
    for (const std::string &candidate : splitList(candidateRoots)) {
        std::string root = normalizeRemotePath(candidate);
        if (!root.empty())
            addRoot(roots, std::move(root));
    }
    const std::vector<std::string> folders = splitList(waypointFolders);
    for (const std::string &package : splitList(packages)) {
        for (const std::string &folder : folders)
            addRoot(roots,
                    std::string("Android/data/").append(package).append("/files/").append(folder));
    }
    return roots;
}

bool isMissionUuid(std::string_view name)
{
    return tools::isUuidName(name);
}

std::vector<MissionRecord> scanMissions(PortableDevice &device, const DeviceBackend &backend,
                                        const std::vector<std::string> &roots)
{
    for (const std::string &root : roots) {
        std::vector<MissionRecord> records = scanRoot(device, backend, root);
        if (!records.empty())
            return records;
    }
    return {};
}

HResult scanCommand(DeviceBackend &backend, Console &console, std::string_view devicePath,
                    std::string_view packages, std::string_view waypointFolders,
                    std::string_view candidateRoots)
{
    std::unique_ptr<PortableDevice> device;
    const HResult hr = openDevice(backend, devicePath, device);
    if (failed(hr))
        return hr;
    const std::vector<std::string> roots =
        buildScanRoots(packages, waypointFolders, candidateRoots);
    const std::string json = missionsToJson(scanMissions(*device, backend, roots));
    if (!console.writeOutput(json.data(), json.size()) || !console.flushOutput())
        return kFail;
    return kOk;
}

} // namespace velto::courier
