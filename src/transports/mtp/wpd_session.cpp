#include "transports/mtp/wpd_session.h"

#include <QFileInfo>

namespace velto::mtp {

QCoro::Task<WindowsShell> WpdSession::windowsShell()
{
    // Always return a copy: QCoro 0.8's return_value moves from any non-const lvalue it is
    // given, which would empty the remembered shell.
    if (m_shell) {
        WindowsShell copy = *m_shell;
        co_return copy;
    }
    const WindowsShell found = co_await findWindowsShell();
    // Two first calls may overlap; both reach the same answer, the first one to end wins.
    if (!m_shell)
        m_shell = found;
    WindowsShell copy = *m_shell;
    co_return copy;
}

QString WpdSession::courierPath(const QStringList &candidates)
{
    if (!m_courier.isEmpty() && candidates.contains(m_courier) && QFileInfo::exists(m_courier))
        return m_courier;
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile()) {
            m_courier = candidate;
            return candidate;
        }
    }
    return {};
}

} // namespace velto::mtp
