#include "cli/commands/commands.h"

namespace velto::cli {

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands = {
        devicesCommand(),
    };
    return commands;
}

} // namespace velto::cli
