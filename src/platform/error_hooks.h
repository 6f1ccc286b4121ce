#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>

namespace velto {

// Logs an error that escaped a slot, an event handler or a detached coroutine. The
// program keeps running.
void reportUncaughtError(std::exception_ptr error, const QString &where = {});

// Routes Qt's critical and fatal messages into the diagnostics log, after Qt has shown
// them as usual.
void installQtMessageLogging();

// Starts a coroutine nobody awaits; an error escaping it is logged, not lost.
void runDetached(QCoro::Task<void> task, QString where);

// An application class whose event dispatch logs and survives escaping exceptions.
// Use as GuardedApplication<QApplication> or GuardedApplication<QCoreApplication>.
template <typename Base> class GuardedApplication : public Base {
public:
    using Base::Base;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return Base::notify(receiver, event);
        } catch (...) {
            reportUncaughtError(std::current_exception(), QStringLiteral("event dispatch"));
            return false;
        }
    }
};

} // namespace velto
