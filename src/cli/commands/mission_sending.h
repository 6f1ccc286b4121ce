#pragma once

// What send and restore share: the safe overwrite with its progress on standard error and
// an honest report of how it ended.

#include "cli/cli_command.h"
#include "missions/mission_transfer.h"

namespace velto::cli {

// "<app data>/backups": where send keeps the device's previous missions.
QString backupsRoot();

// Runs the safe overwrite over the device's mission service with the context's
// cancellation and progress lines on standard error; prints the backup and the result.
// Returns the exit status: 0 sent, 1 sending failed and the device was restored, 3 the
// restore failed too (the message names the backup). Errors before anything was sent are
// raised.
QCoro::Task<int> sendSafely(CliContext &context, QString commandName, MissionService &service,
                            SafeOverwriteRequest request);

} // namespace velto::cli
