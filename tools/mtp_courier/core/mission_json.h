#pragma once

// The scan's output: one compact JSON array of mission records, UTF-8.

#include "core/mission_scan.h"

#include <string>
#include <string_view>
#include <vector>

namespace velto::courier {

// Escapes backslash, double quote, line feed, carriage return and tab as "\\", "\"", "\n",
// "\r", "\t", and every other control character as "\u00XX"; every other byte (UTF-8
// sequences included) is kept as it is.
std::string jsonEscape(std::string_view text);

// "[" + records joined by "," + "]" and a line end. Members in the order uuid,
// missionPath, previewPath, previewAvailable, unixSeconds, waypointRoot; a missing preview
// or time is the literal null.
std::string missionsToJson(const std::vector<MissionRecord> &records);

} // namespace velto::courier
