#pragma once

// Every mission file of a waypoint root in one device-shell run, framed so the files can be
// taken apart as they arrive (transports/mission_file_stream.h): the listing's waypoint
// counts need all of them, and one adb run per file costs far more than the bytes. Pure.

#include "core/command_result.h"
#include "transports/device_transport.h"
#include "transports/mission_file_stream.h"

#include <QByteArray>
#include <QString>

namespace velto::adb {

// The device-shell text for the root, given already passed through shellQuote(). For each
// folder named like a mission UUID that holds "<uuid>.kmz", in the shell's glob order:
//   "velto-file <uuid> <size>\n" <size bytes> "\nvelto-eof <uuid>\n"
//   "velto-large <uuid> <size>\n"   larger than `maxFileBytes`: not sent
//   "velto-unreadable <uuid>\n"     no size or not readable
// and "velto-end\n" at the end. Meant for "exec-out" (bytes unchanged).
QString missionFilesStreamShellText(const QString &quotedRoot,
                                    qint64 maxFileBytes = kMaxMissionFileBytes);

} // namespace velto::adb
