#include "transports/mtp/wpd_action_runner.h"

#include "core/errors.h"
#include "platform/process_runner.h"
#include "platform/startup_diagnostics.h"
#include "transports/mtp/wpd_reply.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

// The script lives in a static library; without this call the linker may drop its
// resource from the executables.
static void initWpdActionResource()
{
    Q_INIT_RESOURCE(wpd_action);
}

namespace velto::mtp {

QString wpdActionScriptText()
{
    static const QString text = [] {
        initWpdActionResource();
        QFile file(QStringLiteral(":/velto/mtp/wpd_action.ps1"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }();
    return text;
}

QCoro::Task<QVariantMap> runWindowsWpdAction(WpdSessionPtr session, QString action,
                                             QVariantMap payload, WpdActionRunOptions options)
{
    const QByteArray encodedPayload = QJsonDocument(QJsonObject::fromVariantMap(payload))
                                          .toJson(QJsonDocument::Compact)
                                          .toBase64();
    diagLog(QStringLiteral("[MTP/WPD] action=") + action);
    // The place in the queue is taken before anything else is awaited, so call order is
    // run order even while the first calls are still probing for the shell.
    WpdQueueTurn turn = co_await session->actionQueue().waitForTurn();
    const WindowsShell shell = co_await session->windowsShell();

    ProcessRequest request;
    request.program = shell.executable;
    request.arguments =
        QStringList{QStringLiteral("-NoProfile"), QStringLiteral("-ExecutionPolicy"),
                    QStringLiteral("Bypass"), QStringLiteral("-Command"), wpdActionScriptText()};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(kWpdActionVariable), action);
    environment.insert(QLatin1String(kWpdPayloadVariable), QString::fromLatin1(encodedPayload));
    request.environment = environment;
    request.deadline = options.deadline;
    request.cancellation = options.cancellation;
    const ProcessOutcome outcome = co_await runProcess(request);
    turn.release();

    if (outcome.failedToStart()) {
        QStringList shownArguments = request.arguments;
        shownArguments.last() = QStringLiteral("<wpd action script>");
        throw CommandFailure(shell.executable, shownArguments, outcome.startError,
                             outcome.exitCode);
    }
    diagLog(QStringLiteral("[MTP/WPD] action=%1 shell=%2 exit=%3")
                .arg(action, shell.executable)
                .arg(outcome.exitCode));
    co_return interpretWpdReply(action, outcome.stdoutText(), outcome.stderrText());
}

} // namespace velto::mtp
