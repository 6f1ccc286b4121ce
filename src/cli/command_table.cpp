#include "cli/commands/commands.h"

namespace velto::cli {

const QList<CliCommand> &cliCommands()
{
    static const QList<CliCommand> commands = {
        // One command per line, so additions never touch each other's lines.
        // clang-format off
        devicesCommand(),
        missionsCommand(),
        pullCommand(),
        sendCommand(),
        restoreCommand(),
        inspectCommand(),
        detailsCommand(),
        authorCommand(),
        rewriteAuthorCommand(),
        previewCommand(),
        convertCommand(),
        // clang-format on
    };
    return commands;
}

} // namespace velto::cli
