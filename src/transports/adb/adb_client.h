#pragma once

// What every ADB operation needs: the shared session and the configured program name.
// Operations are coroutines that take an AdbClient by value, so they keep the session
// alive and never touch the AdbTransport object after their first suspension.

#include "transports/adb/adb_session.h"

#include <memory>

namespace velto::adb {

struct AdbClient {
    std::shared_ptr<AdbSession> session;
    QString executableName;

    // Call on a client that lives in the awaiting coroutine's frame.
    QCoro::Task<CommandResult> run(QStringList arguments, bool binaryStdout = false) const
    {
        return session->runAdb(executableName, std::move(arguments), binaryStdout);
    }
};

// "-s", serial, "shell", text: one device-shell command.
inline QStringList shellArguments(const QString &serial, const QString &shellText)
{
    return {QStringLiteral("-s"), serial, QStringLiteral("shell"), shellText};
}

} // namespace velto::adb
