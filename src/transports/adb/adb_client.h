#pragma once

// What every ADB operation needs: the shared session and the configured program name.
// Operations are coroutines that take an AdbClient by value, so they keep the session
// alive and never touch the AdbTransport object after their first suspension.

#include "transports/adb/adb_session.h"

#include <algorithm>
#include <memory>

namespace velto::adb {

struct AdbClient {
    std::shared_ptr<AdbSession> session;
    QString executableName;
    // Every run of the operation stops when it fires (see AdbRunOptions).
    CancellationTokenPtr cancellation;

    // Call on a client that lives in the awaiting coroutine's frame.
    QCoro::Task<CommandResult> run(QStringList arguments, bool binaryStdout = false) const
    {
        return session->runAdb(executableName, std::move(arguments), binaryStdout,
                               AdbRunOptions{std::nullopt, cancellation});
    }
    // The same with its own deadline (a large file's push or pull).
    QCoro::Task<CommandResult> runWithDeadline(QStringList arguments,
                                               std::chrono::milliseconds deadline) const
    {
        return session->runAdb(executableName, std::move(arguments), false,
                               AdbRunOptions{deadline, cancellation});
    }
};

// The deadline of a push or pull: the command deadline plus one second per started MiB,
// so a large mission is not cut off while it is still moving.
inline std::chrono::milliseconds transferDeadline(std::chrono::milliseconds commandDeadline,
                                                  qint64 bytes)
{
    const qint64 mebibytes = (std::max<qint64>(bytes, 0) + (1 << 20) - 1) >> 20;
    return commandDeadline + std::chrono::milliseconds(mebibytes * 1000);
}

// "-s", serial, "shell", text: one device-shell command.
inline QStringList shellArguments(const QString &serial, const QString &shellText)
{
    return {QStringLiteral("-s"), serial, QStringLiteral("shell"), shellText};
}

} // namespace velto::adb
