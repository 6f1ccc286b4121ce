#include "hang_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>

#include <chrono>

namespace velto::test {

namespace {

// A unique path that does not exist yet: the fake creates it when it starts hanging.
QString freshFlagPath()
{
    return QDir::tempPath() + QStringLiteral("/velto-hang-") +
           QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".flag");
}

QCoro::Task<ProcessOutcome> runEndingHangs(ProcessRequest request)
{
    const QString flag = freshFlagPath();
    QProcessEnvironment environment =
        request.environment.value_or(QProcessEnvironment::systemEnvironment());
    environment.insert(QString::fromLatin1(kHangFlagVariable), flag);
    request.environment = environment;

    // The caller's own cancellation still ends the run as a cancellation.
    const CancellationTokenPtr callers = request.cancellation;
    const CancellationTokenPtr stop = CancellationToken::create();
    if (callers) {
        if (callers->isCancelled())
            stop->cancel();
        QObject::connect(callers.get(), &CancellationToken::cancelled, stop.get(),
                         [token = stop.get()] { token->cancel(); });
    }
    request.cancellation = stop;

    bool hung = false;
    QTimer poll;
    poll.setInterval(std::chrono::milliseconds(10));
    QObject::connect(&poll, &QTimer::timeout, [&hung, &flag, &stop] {
        if (!hung && QFileInfo::exists(flag)) {
            hung = true;
            stop->cancel();
        }
    });
    poll.start();
    ProcessOutcome outcome = co_await runProcess(std::move(request));
    poll.stop();
    QFile::remove(flag);
    if (hung && outcome.cancelled() && !isCancelled(callers)) {
        outcome.status = ProcessOutcome::Status::timedOut;
        outcome.exitCode = kExitTimedOut;
    }
    co_return outcome;
}

} // namespace

ProcessRunner hangsEndAsTimeouts()
{
    return [](ProcessRequest request) {
        return runEndingHangs(std::move(request));
    };
}

} // namespace velto::test
