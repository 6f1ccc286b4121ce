#pragma once

// The scan's output: one compact JSON array of mission records, UTF-8.

#include "common/json_text.h"
#include "core/mission_scan.h"

#include <string>
#include <string_view>
#include <vector>

namespace velto::courier {

// The string escaping of every courier answer (common/json_text.h).
using tools::jsonEscape;

// "[" + records joined by "," + "]" and a line end. Members in the order uuid,
// missionPath, previewPath, previewAvailable, unixSeconds, waypointRoot; a missing preview
// or time is the literal null.
std::string missionsToJson(const std::vector<MissionRecord> &records);

} // namespace velto::courier
