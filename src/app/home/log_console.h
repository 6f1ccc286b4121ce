#pragma once

#include "app/common/app_clock.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace velto::app {

// The home screen's log console: lines "[HH:MM:SS] message", oldest first, no cap. Every
// message also goes to the diagnostics log as "[UI] message", but the console itself only
// takes lines while its window exists (between attach and detach), so late work of a
// closed window leaves no trace on screen.
class LogConsole : public QObject {
    Q_OBJECT

public:
    // Receives "[UI] message"; the diagnostics log and the debug output when unset.
    using MirrorSink = std::function<void(const QString &)>;

    explicit LogConsole(QObject *parent = nullptr);

    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setMirror(MirrorSink mirror) { m_mirror = std::move(mirror); }

    // "[HH:MM:SS] message" for a local time.
    static QString formatLine(const QDateTime &time, const QString &message);

    const QStringList &lines() const { return m_lines; }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // Every line joined by line feeds (what Copy puts on the clipboard).
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    bool isAttached() const { return m_attached; }

public slots:
    void log(const QString &message);
    void clear();
    // The window now exists / is gone.
    void attach();
    void detach();

signals:
    void lineAdded(const QString &line);
    void cleared();

private:
    Clock m_clock = systemClock();
    MirrorSink m_mirror;
    QStringList m_lines;
    bool m_attached = false;
};

} // namespace velto::app
