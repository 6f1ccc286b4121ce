#pragma once

// Runs one veltolink-cli command in this process over a registry the test built (targets
// including this link velto_cli).

#include "cli/cli_command.h"
#include "test_support.h"

#include <QTextStream>

#include <memory>

namespace velto::test {

struct CommandRun {
    int status = -1;
    QString out;
    QString err;
};

// One "veltolink-cli ARGS" in this process; the registry is used for that command only.
inline CommandRun runCliCommand(std::unique_ptr<TransportRegistry> registry,
                                const QStringList &arguments)
{
    CommandRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    cli::CliContext context(out, err);
    context.setRegistry(std::move(registry));
    run.status = runTask(cli::runCli(context, arguments));
    out.flush();
    err.flush();
    return run;
}

} // namespace velto::test
