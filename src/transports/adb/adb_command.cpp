#include "transports/adb/adb_command.h"

#include "core/errors.h"

namespace velto::adb {

bool needsDaemonRetry(const CommandResult &result)
{
    if (result.exitCode == 0)
        return false;
    const QString stdoutText =
        result.rawStdout ? QString::fromUtf8(result.stdoutBytes) : result.stdoutText;
    const QString combined = (stdoutText + QLatin1Char('\n') + result.stderrText).toLower();
    for (const char *needle :
         {"daemon not running", "starting it now", "cannot connect to daemon",
          "failed to connect to daemon", "adb server didn't ack", "cannot connect to daemon at"}) {
        if (combined.contains(QLatin1String(needle)))
            return true;
    }
    return false;
}

bool deviceCouldNotBeAsked(const CommandResult &result)
{
    return result.exitCode == kExitTimedOut || result.exitCode == kExitCannotStart ||
           result.exitCode == kExitCancelled;
}

QString timeoutMessage(std::chrono::milliseconds deadline, const QString &executable,
                       const QStringList &arguments)
{
    const QString seconds = QString::number(static_cast<double>(deadline.count()) / 1000.0);
    return QStringLiteral("ADB command timed out after ") + seconds + QStringLiteral("s: ") +
           executable + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
}

void throwIfFailed(const CommandResult &result, const QStringList &arguments,
                   const std::optional<QString> &mtpHint)
{
    if (result.exitCode == 0)
        return;
    QString message = result.stderrText.trimmed();
    if (message.isEmpty())
        message = QStringLiteral("ADB command failed");
    if (mtpHint && !mtpHint->isEmpty())
        message += QLatin1Char('\n') + *mtpHint;
    throw CommandFailure(QStringLiteral("adb"), arguments, message, result.exitCode);
}

} // namespace velto::adb
