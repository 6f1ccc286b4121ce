#pragma once

// The courier's command line:
//   mtp_courier <device_path> <remote_path> <local_path>      overwrite
//   mtp_courier read <device_path> <remote_path>               read
//   mtp_courier scan <device_path> <packages> <waypoint_folders> <candidate_roots>
//   mtp_courier scan-with-files <device_path> <packages> <waypoint_folders> <candidate_roots>
//                                                              the scan, then the mission files
//   mtp_courier devices                                        attached devices (JSON)
// Exit statuses: 0 success, 1 failure, 2 usage error. A device another program holds
// (kDeviceBusy) adds a line after the failure saying what to do.

#include "core/console.h"
#include "core/portable_device.h"

#include <string>
#include <string_view>
#include <vector>

namespace velto::courier {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// The usage lines, each ending with a line feed.
std::string_view usageText();

// Runs one command. `arguments` are the UTF-8 arguments after the program name.
int runCourier(const std::vector<std::string> &arguments, DeviceBackend &backend, Console &console);

// The `devices` answer: a JSON array, one object per device with the members location,
// vendorId and productId (four lower-case hexadecimal digits), vendor, product, serial,
// friendlyName, storages (array of texts) and opened; then a line end.
std::string devicesToJson(const std::vector<AttachedDevice> &devices);

// What to do about a device another program holds (one line, with a line end).
std::string_view deviceBusyHint();

} // namespace velto::courier
