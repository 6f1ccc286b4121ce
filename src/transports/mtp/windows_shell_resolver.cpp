#include "transports/mtp/windows_shell_resolver.h"

#include "platform/process_runner.h"

#include <QFileInfo>

#include <chrono>

namespace velto::mtp {

namespace {

bool hasSeparator(const QString &candidate)
{
    return candidate.contains(QLatin1Char('\\')) || candidate.contains(QLatin1Char('/'));
}

QCoro::Task<bool> candidateRuns(QString candidate)
{
    ProcessRequest request;
    request.program = candidate;
    request.arguments = QStringList{QStringLiteral("-NoProfile"), QStringLiteral("-Command"),
                                    QStringLiteral("$PSVersionTable.PSVersion.ToString()")};
    // A broken install can hang at start-up; the probe must not hold discovery forever.
    request.deadline = std::chrono::seconds(30);
    const ProcessOutcome outcome = co_await runProcess(request);
    co_return outcome.status == ProcessOutcome::Status::exited &&outcome.exitCode == 0;
}

} // namespace

QStringList windowsShellCandidates(const QProcessEnvironment &environment)
{
    QStringList candidates;
    for (const QString &variable : {QStringLiteral("SystemRoot"), QStringLiteral("WINDIR")}) {
        const QString root = environment.value(variable);
        if (!root.isEmpty())
            candidates << root +
                              QStringLiteral("\\System32\\WindowsPowerShell\\v1.0\\powershell.exe");
    }
    candidates << QStringLiteral("powershell.exe") << QStringLiteral("powershell")
               << QStringLiteral("pwsh.exe") << QStringLiteral("pwsh");
    return candidates;
}

QCoro::Task<WindowsShell> findWindowsShell()
{
    const QStringList candidates = windowsShellCandidates(QProcessEnvironment::systemEnvironment());
    WindowsShell shell{QStringLiteral("powershell.exe"), false};
    for (const QString &candidate : candidates) {
        bool accepted = false;
        try {
            if (hasSeparator(candidate))
                accepted = QFileInfo::exists(candidate);
            else
                accepted = co_await candidateRuns(candidate);
        } catch (...) {
            accepted = false;
        }
        if (accepted) {
            shell = WindowsShell{candidate, true};
            break;
        }
    }
    co_return shell;
}

} // namespace velto::mtp
