#pragma once

// How the courier writes what the device answered, in afcclient's shapes.

#include <cstdint>
#include <map>
#include <string>

namespace velto::afccourier {

// afcclient's words for an AFC status ("Object not found" for 8); "AFC error" otherwise.
std::string afcStatusText(int status);

// "Error: <what>: <status text> (<status>)" plus a line feed.
std::string afcErrorLine(const std::string &what, int status);

// One "ls -l" line for an entry and its info keys (no line feed). Folders start with
// "d", everything else with "-"; the date is st_mtime in UTC, "DD Mon YYYY HH:MM:SS".
std::string longListingLine(const std::string &name,
                            const std::map<std::string, std::string> &info);

// The info keys as a JSON object, two-space indented, keys in order. Values made only of
// digits are written as numbers, everything else as strings.
std::string infoJson(const std::map<std::string, std::string> &info);

// Whether the info keys describe a folder (st_ifmt "S_IFDIR").
bool isDirectoryInfo(const std::map<std::string, std::string> &info);

// The number of an info key; 0 when missing or not a number.
std::uint64_t infoNumber(const std::map<std::string, std::string> &info, const std::string &key);

} // namespace velto::afccourier
