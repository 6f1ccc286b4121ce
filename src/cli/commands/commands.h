#pragma once

#include "cli/cli_command.h"

// The command factories, one per file in this folder.
namespace velto::cli {
CliCommand devicesCommand();
CliCommand inspectCommand();
CliCommand detailsCommand();
CliCommand authorCommand();
CliCommand rewriteAuthorCommand();
CliCommand previewCommand();
CliCommand missionsCommand();
CliCommand pullCommand();
CliCommand sendCommand();
CliCommand restoreCommand();
CliCommand convertCommand();
} // namespace velto::cli
