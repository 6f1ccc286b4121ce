#pragma once

// Texts of the command line: remote paths, device paths, ";"-packed lists, and the
// letter-case folding used for every name comparison.

#include <string>
#include <string_view>
#include <vector>

namespace velto::courier {

// Turns "\" into "/" and removes the first known storage prefix ("/sdcard/",
// "storage/emulated/0/", "/", ...), at most one.
std::string normalizeRemotePath(std::string_view path);

// The normalised path's folder names, empty segments dropped.
std::vector<std::string> splitRemotePath(std::string_view path);

// Items of a ";"-packed argument, empty items dropped, nothing trimmed.
std::vector<std::string> splitList(std::string_view packed);

// The device id inside a device path: from the first "\\?\" to the end when there is one
// (the tail of a Windows Shell path), otherwise the whole path.
std::string deviceIdFromPath(std::string_view devicePath);

// Lower-cases a UTF-8 text character by character (the C runtime's towlower); bytes that
// are not valid UTF-8 stay as they are.
std::string lowerText(std::string_view text);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace velto::courier
