// veltolink-cli: the scripting and support companion of VeltoLink.
#include "cli/cli_command.h"
#include "cli/terminal_safe_device.h"
#include "platform/app_paths.h"
#include "platform/error_hooks.h"
#include "platform/interrupt_signals.h"
#include "platform/startup_diagnostics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    velto::GuardedApplication<QCoreApplication> app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("VeltoLink"));

    // Backups (mission coordinates), logs (serials, names) and previews live below it:
    // other users of the machine have no business there.
    velto::makePrivateFolder(velto::appSupportFolder());
    auto &diagnostics = velto::StartupDiagnostics::instance();
    diagnostics.initialize();
    diagnostics.log(QStringLiteral("CLI startup: cwd=") + QDir::currentPath() +
                    QStringLiteral(" exec=") + QCoreApplication::applicationFilePath() +
                    QStringLiteral(" args=") +
                    QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
    velto::installQtMessageLogging();

    QFile outFile;
    QFile errFile;
    outFile.open(stdout, QIODevice::WriteOnly);
    errFile.open(stderr, QIODevice::WriteOnly);
    // Everything printed passes the filter: names and messages from devices and tools
    // reach a terminal as text, never as escape sequences.
    velto::cli::TerminalSafeDevice safeOut(&outFile);
    velto::cli::TerminalSafeDevice safeErr(&errFile);
    safeOut.open(QIODevice::WriteOnly);
    safeErr.open(QIODevice::WriteOnly);
    QTextStream out(&safeOut);
    QTextStream err(&safeErr);
    velto::cli::CliContext context(out, err);
    velto::cancelOnInterruptSignals(context.cancellation);
    const int status =
        QCoro::waitFor(velto::cli::runCli(context, QCoreApplication::arguments().mid(1)));
    out.flush();
    err.flush();
    return status;
}
