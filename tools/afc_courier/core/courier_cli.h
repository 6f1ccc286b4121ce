#pragma once

// The courier's command line: the part of libimobiledevice's afcclient that VeltoLink
// uses, with the same arguments and output shapes, plus one batch command.
//
//   afc_courier [--udid UDID] --documents APPID [--] COMMAND [ARGS...]
//
//   ls [-l] PATH             names, one a line ("." and ".." included); -l: long lines
//                            "drwxr-xr-x 1 mobile mobile SIZE DD Mon YYYY HH:MM:SS NAME" (UTC)
//   info PATH                "File information for 'PATH':" then a JSON object of the
//                            device's keys (st_size, st_ifmt, st_mtime in ns, ...)
//   mkdir PATH               one folder
//   get [-rf] REMOTE LOCAL   one file; a LOCAL folder receives REMOTE's name
//   put [-rf] LOCAL REMOTE   one file, created or replaced
//   rm PATH                  one file or empty folder
//   mv OLD NEW               renames in one step, replacing a file at NEW ("rename" too)
//   missions [FOLDER]        every mission file FOLDER/<uuid>/<uuid>.kmz in one run
//                            (FOLDER defaults to Documents/wayline_mission); see
//                            mission_stream.h for the framing
//
// Failures print "Error: <what> (<AFC status>)" on standard error, the way afcclient
// words them ("Object not found (8)" for a missing path).
// Exit statuses: 0 success, 1 a command failed, 2 usage, 3 the container could not be
// opened (the message says what the pilot has to do: unlock, trust, start usbmuxd).

#include "core/afc_container.h"
#include "core/console.h"

#include <string>
#include <string_view>
#include <vector>

namespace velto::afccourier {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitCannotConnect = 3;

std::string_view usageText();

// Runs one command. `arguments` are the UTF-8 arguments after the program name.
int runCourier(const std::vector<std::string> &arguments, ContainerBackend &backend,
               Console &console);

} // namespace velto::afccourier
