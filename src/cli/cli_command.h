#pragma once

#include "missions/waypoint_root_memory.h"
#include "platform/cancellation_token.h"
#include "transports/transport_registry.h"

#include <QMap>
#include <QStringList>
#include <QTextStream>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace velto::cli {

// What a command sees: its output streams and, built on first use, the transports.
class CliContext {
public:
    CliContext(QTextStream &out, QTextStream &err);
    ~CliContext();

    QTextStream &out;
    QTextStream &err;

    TransportRegistry &registry();
    // For tests: use this registry instead of the default one.
    void setRegistry(std::unique_ptr<TransportRegistry> registry);
    // Set by a command that can be interrupted (send, restore): the program's SIGINT and
    // SIGTERM handlers fire it.
    CancellationTokenPtr cancellation = CancellationToken::create();
    // What this run's mission services learn about where each device keeps its missions.
    WaypointRootMemory waypointRoots;

private:
    std::unique_ptr<TransportRegistry> m_registry;
};

// The arguments after the command name, split by runCli(): options (only those the
// command declares) and the rest in order. "--" ends the options, so a file named "-h"
// can be given after it.
struct CommandArguments {
    QStringList positional;
    QStringList flags;
    QMap<QString, QString> values;

    bool has(const QString &flag) const { return flags.contains(flag); }
    std::optional<QString> value(const QString &option) const
    {
        if (!values.contains(option))
            return std::nullopt;
        return values.value(option);
    }
};

// A sub-command of veltolink-cli. `run` gets the arguments after the command name and
// returns the exit status; a plain function so no capture can dangle across awaits.
struct CliCommand {
    QString name;
    QString synopsis; // "devices", "pull DEVICE UUID DIR [--preview]"
    QString summary;  // one line for the command list
    QString help;     // the rest of "--help"
    QCoro::Task<int> (*run)(CliContext &context, CommandArguments arguments) = nullptr;
    // Options without a value ("--preview") and options taking the next argument as their
    // value ("--background"); any other "-x" before "--" is a usage error.
    QStringList flags = {};
    QStringList valueOptions = {};
};

// Every command, in the order "--help" lists them (command_table.cpp).
const QList<CliCommand> &cliCommands();

// Dispatches "veltolink-cli ARGS": help, unknown commands and errors escaping a command
// (reported as one line on standard error, status 1).
QCoro::Task<int> runCli(CliContext &context, QStringList arguments);

// Shared argument helpers for commands.
// "--help" or "-h" before any "--".
bool wantsHelp(const QStringList &arguments);
// The split, or the problem to report as a usage error ("unknown option -x").
struct SplitArguments {
    CommandArguments arguments;
    QString problem;
};
SplitArguments splitCommandArguments(const CliCommand &command, const QStringList &arguments);
int usageError(CliContext &context, const CliCommand &command, const QString &problem);
// A text printed in a tab-separated column: tabs and line breaks become blanks.
QString tsvField(QString text);

} // namespace velto::cli
