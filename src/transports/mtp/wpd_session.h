#pragma once

#include "transports/mtp/windows_shell_resolver.h"
#include "transports/mtp/wpd_action_queue.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace velto::mtp {

// What the portable-device side of an application keeps between runs: the one queue every
// WPD action run waits in, the PowerShell the first run found, and the mtp_courier found
// last. The MtpTransport of the registry makes one; tests make their own. Coroutines that
// use it hold it, so it lives until the last of them ends. Lives on the main thread.
class WpdSession {
public:
    static std::shared_ptr<WpdSession> create() { return std::make_shared<WpdSession>(); }

    WpdActionQueue &actionQueue() { return m_queue; }

    // Probes for the shell on the first call (findWindowsShell) and gives that answer,
    // found or not, to every later call.
    QCoro::Task<WindowsShell> windowsShell();

    // The first of `candidates` that is a file; the one found before while it still exists
    // and is still a candidate. Empty when there is none.
    QString courierPath(const QStringList &candidates);

private:
    WpdActionQueue m_queue;
    std::optional<WindowsShell> m_shell;
    QString m_courier;
};

using WpdSessionPtr = std::shared_ptr<WpdSession>;

} // namespace velto::mtp
