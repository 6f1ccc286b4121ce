#include "app/home/log_console.h"

#include "platform/startup_diagnostics.h"

#include <QDebug>

namespace velto::app {

LogConsole::LogConsole(QObject *parent)
    : QObject(parent)
{
}

QString LogConsole::formatLine(const QDateTime &time, const QString &message)
{
    return QLatin1Char('[') + time.time().toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral("] ") + message;
}

void LogConsole::log(const QString &message)
{
    const QString mirrored = QStringLiteral("[UI] ") + message;
    if (m_mirror) {
        m_mirror(mirrored);
    } else {
        qDebug().noquote() << mirrored;
        diagLog(mirrored);
    }
    if (!m_attached)
        return;
    const QString line = formatLine(m_clock(), message);
    m_lines.append(line);
    emit lineAdded(line);
}

void LogConsole::clear()
{
    if (m_lines.isEmpty())
        return;
    m_lines.clear();
    emit cleared();
}

void LogConsole::attach()
{
    m_attached = true;
}

void LogConsole::detach()
{
    m_attached = false;
}

} // namespace velto::app
