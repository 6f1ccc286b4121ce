#pragma once

// The batch command: DJI Fly's waypoint folder listed and every mission file streamed in
// one run, so a scan with previews or counts needs one connection instead of one per file.
//
// Standard output: first "MISSIONS <uuid> <uuid> ...\n", every folder whose name is a UUID,
// in the listing's order, then per such folder
//   "FILE <size> <mtime> <path>\n" then exactly <size> bytes   (the file
//                                                     <folder>/<uuid>/<uuid>.kmz)
//   "SKIP <mtime> <path>: <reason>\n"                 (that file could not be read, or is
//                                                     larger than any mission)
// and at the end "END <files streamed> <files skipped>\n". <mtime> is the device's st_mtime
// (nanoseconds since 1970) of the mission file, else of its folder, "-" when neither has
// one. A skipped file is also named on standard error; the run still succeeds. A missing or
// unreadable folder fails the run ("Object not found (8)" for a missing one) before
// anything is streamed.

#include "common/uuid_name.h"
#include "core/afc_container.h"
#include "core/console.h"

#include <cstdint>
#include <string>

namespace velto::afccourier {

inline constexpr const char *kDefaultMissionFolder = "Documents/wayline_mission";
// No mission file is larger (VeltoLink reads none beyond it): a larger one is skipped
// unread, so a stray huge file costs neither the transfer nor the memory.
inline constexpr std::uint64_t kMaxMissionFileBytes = 256ULL * 1024 * 1024;

// Whether a name has the 8-4-4-4-12 hexadecimal shape of a mission folder (the rule
// mtp_courier's scan uses too).
using tools::isUuidName;

int missionsCommand(AfcContainer &container, Console &console, const std::string &folder);

} // namespace velto::afccourier
