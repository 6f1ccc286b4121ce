#pragma once

// The scan-with-files command: the scan's answer followed by the bytes of every mission
// file it found, in one run, so the caller can count the waypoints of a whole listing
// without opening the device once per mission.
//
// Standard output (binary): the scan's JSON array and its line end, exactly as the scan
// prints it; then, for each record in order (a UUID already sent is not sent again):
//   "velto-file <uuid> <size>\n" <size bytes> "\nvelto-eof <uuid>\n"
//   "velto-large <uuid> <size>\n"   larger than the limit: not read
//   "velto-unreadable <uuid>\n"     the device refused the bytes
// and "velto-end\n" at the end.

#include "core/console.h"
#include "core/mission_scan.h"
#include "core/portable_device.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace velto::courier {

// No DJI mission comes near this; a file past it is reported, never read.
inline constexpr std::uint64_t kMaxStreamedMissionBytes = 256ull * 1024 * 1024;

// Writes the frames of the records' files (everything after the JSON line). One file is
// held at a time; a file whose bytes run past `maxFileBytes` while being read is reported
// large. False when standard output refuses the bytes.
bool streamMissionFiles(PortableDevice &device, Console &console,
                        const std::vector<MissionRecord> &records,
                        std::uint64_t maxFileBytes = kMaxStreamedMissionBytes);

// Fails only when the device cannot be opened (nothing is printed then) or standard
// output refuses the bytes.
HResult scanWithFilesCommand(DeviceBackend &backend, Console &console, std::string_view devicePath,
                             std::string_view packages, std::string_view waypointFolders,
                             std::string_view candidateRoots);

} // namespace velto::courier
