#include "platform/error_hooks.h"

#include "platform/startup_diagnostics.h"

namespace velto {

namespace {
QtMessageHandler g_previousHandler = nullptr;

void logQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    QString where;
    if (context.file)
        where = QStringLiteral("%1:%2").arg(QString::fromUtf8(context.file)).arg(context.line);
    StartupDiagnostics::instance().logError(QStringLiteral("Qt message handler"), message, where);
}
} // namespace

void reportUncaughtError(std::exception_ptr error, const QString &where)
{
    StartupDiagnostics::instance().logError(QStringLiteral("Uncaught asynchronous error"), error,
                                            where.isEmpty() ? QString()
                                                            : QStringLiteral("in ") + where);
}

void installQtMessageLogging()
{
    g_previousHandler = qInstallMessageHandler(logQtMessage);
}

void runDetached(QCoro::Task<void> task, QString where)
{
    // Capture-less on purpose: the parameters live in the coroutine frame.
    [](QCoro::Task<void> inner, QString label) -> QCoro::Task<void> {
        try {
            co_await std::move(inner);
        } catch (...) {
            reportUncaughtError(std::current_exception(), label);
        }
    }(std::move(task), std::move(where));
}

} // namespace velto
