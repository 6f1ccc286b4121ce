#include "platform/interrupt_signals.h"

#include "core/command_result.h"
#include "core/work_interruption.h"
#include "platform/startup_diagnostics.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <atomic>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velto {

namespace {

// Both are touched from signal handlers: lock-free atomics only.
std::atomic<int> signalsReceived{0};
std::atomic<int> uninterruptibleScopes{0};
static_assert(std::atomic<int>::is_always_lock_free);

// The first signal asks the work to stop; a later one ends the process, unless work that
// must finish runs.
bool shouldEndAtOnce()
{
    requestWorkInterruption();
    return signalsReceived.fetch_add(1) > 0 && uninterruptibleScopes.load() == 0;
}

CancellationTokenPtr &interruptToken()
{
    static CancellationTokenPtr token;
    return token;
}

void cancelFromEventLoop(int signalNumber)
{
    diagLog(QStringLiteral("[LIFECYCLE] interrupt signal ") + QString::number(signalNumber) +
            QStringLiteral(": cancelling"));
    if (const CancellationTokenPtr token = interruptToken())
        token->cancel();
}

#ifdef Q_OS_WIN

BOOL WINAPI onConsoleControl(DWORD type)
{
    if (shouldEndAtOnce())
        ExitProcess(kExitCancelled);
    // Runs on a thread of its own: hand over to the event loop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [type] { cancelFromEventLoop(static_cast<int>(type)); },
        Qt::QueuedConnection);
    return TRUE;
}

#else

int signalPipe[2] = {-1, -1};

void onSignal(int signalNumber)
{
    if (shouldEndAtOnce())
        ::_exit(128 + signalNumber);
    // Only async-signal-safe work here: one byte into the pipe the event loop watches.
    const auto byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

#endif

} // namespace

UninterruptibleScope::UninterruptibleScope()
{
    uninterruptibleScopes.fetch_add(1);
}

UninterruptibleScope::~UninterruptibleScope()
{
    uninterruptibleScopes.fetch_sub(1);
}

void cancelOnInterruptSignals(CancellationTokenPtr token)
{
    interruptToken() = std::move(token);
#ifdef Q_OS_WIN
    SetConsoleCtrlHandler(&onConsoleControl, TRUE);
#else
    if (signalPipe[0] >= 0)
        return;
    if (::pipe(signalPipe) != 0)
        return;
    for (int fd : signalPipe)
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    auto *notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        unsigned char byte = 0;
        if (::read(signalPipe[0], &byte, 1) == 1)
            cancelFromEventLoop(byte);
    });
    struct sigaction action = {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
#endif
}

} // namespace velto
