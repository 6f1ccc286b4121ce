#pragma once

#include "transports/transport_registry.h"

#include <QStringList>
#include <QTextStream>

#include <qcoro/qcorotask.h>

#include <memory>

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
    // Called once the command has ended: stops the ADB server a command may have started,
    // as the application does on exit, so it does not keep USB devices busy. Never throws.
    QCoro::Task<void> releaseTools();

private:
    std::unique_ptr<TransportRegistry> m_registry;
};

// A sub-command of veltolink-cli. `run` gets the arguments after the command name and
// returns the exit status; a plain function so no capture can dangle across awaits.
struct CliCommand {
    QString name;
    QString synopsis; // "devices", "pull DEVICE UUID DIR [--preview]"
    QString summary;  // one line for the command list
    QString help;     // the rest of "--help"
    QCoro::Task<int> (*run)(CliContext &context, QStringList arguments) = nullptr;
};

// Every command, in the order "--help" lists them (command_table.cpp).
const QList<CliCommand> &cliCommands();

// Dispatches "veltolink-cli ARGS": help, unknown commands and errors escaping a command
// (reported as one line on standard error, status 1).
QCoro::Task<int> runCli(CliContext &context, QStringList arguments);

// Shared argument helpers for commands.
bool wantsHelp(const QStringList &arguments);
int usageError(CliContext &context, const CliCommand &command, const QString &problem);

} // namespace velto::cli
