#pragma once

// Runs veltolink-cli commands in this process over a registry the test built, one command
// per context or several over a context the test keeps (targets including this link
// velto_cli).

#include "cli/cli_command.h"
#include "test_support.h"

#include <QTextStream>

#include <memory>
#include <stdexcept>

namespace velto::test {

struct CommandRun {
    int status = -1;
    QString out;
    QString err;
};

// One "veltolink-cli ARGS" in this process over a context the caller keeps across commands
// (its registry, its waypoint-root memory). The context's streams must write into strings;
// they are emptied first, and what the command writes is the run's output.
inline CommandRun runCliCommand(cli::CliContext &context, const QStringList &arguments)
{
    QString *outText = context.out.string();
    QString *errText = context.err.string();
    if (!outText || !errText)
        throw std::logic_error("runCliCommand: the context must write into strings");
    context.out.flush();
    context.err.flush();
    outText->clear();
    errText->clear();
    CommandRun run;
    run.status = runTask(cli::runCli(context, arguments));
    context.out.flush();
    context.err.flush();
    run.out = *outText;
    run.err = *errText;
    return run;
}

// One "veltolink-cli ARGS" in this process; the registry is used for that command only.
inline CommandRun runCliCommand(std::unique_ptr<TransportRegistry> registry,
                                const QStringList &arguments)
{
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    cli::CliContext context(out, err);
    context.setRegistry(std::move(registry));
    return runCliCommand(context, arguments);
}

} // namespace velto::test
