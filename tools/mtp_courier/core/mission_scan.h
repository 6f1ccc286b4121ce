#pragma once

// The scan command: finds DJI waypoint missions (UUID-named folders holding a mission file
// below a waypoint root) in one pass over the device.

#include "core/console.h"
#include "core/portable_device.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto::courier {

// One mission found by the scan. Paths are "/sdcard/" paths below the waypoint root.
struct MissionRecord {
    std::string uuid; // the folder's name as the device reports it
    std::string missionPath;
    std::optional<std::string> previewPath;
    std::optional<std::int64_t> unixSeconds;
    std::string waypointRoot;
    // The mission file's object, for a command that goes on to read it; never printed.
    ObjectId missionFileId;
};

// The roots to scan, in order, without exact duplicates: the normalised candidate roots
// first, then "Android/data/<package>/files/<folder>" for every package and folder name.
// Each argument is a ";"-packed list.
std::vector<std::string> buildScanRoots(std::string_view packages, std::string_view waypointFolders,
                                        std::string_view candidateRoots);

// The whole name is a UUID (8-4-4-4-12 hexadecimal digits, either case).
bool isMissionUuid(std::string_view name);

// Scans the roots in order and stops after the first one that yields a mission. Roots that
// cannot be resolved or listed, and UUID folders without a mission file, are skipped.
std::vector<MissionRecord> scanMissions(PortableDevice &device, const DeviceBackend &backend,
                                        const std::vector<std::string> &roots);

// The scan command: prints the JSON array of the missions found. Fails only when the
// device cannot be opened (nothing is printed then) or standard output refuses the text.
HResult scanCommand(DeviceBackend &backend, Console &console, std::string_view devicePath,
                    std::string_view packages, std::string_view waypointFolders,
                    std::string_view candidateRoots);

} // namespace velto::courier
