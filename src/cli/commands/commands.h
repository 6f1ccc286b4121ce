#pragma once

#include "cli/cli_command.h"

// The command factories, one per file in this folder.
namespace velto::cli {
CliCommand devicesCommand();
} // namespace velto::cli
