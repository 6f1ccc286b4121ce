#include "transports/adb/adb_push.h"

#include "core/errors.h"
#include "platform/process_liveness.h"
#include "transports/adb/adb_command.h"
#include "transports/adb/adb_push_rules.h"
#include "transports/adb/adb_shell.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace velto::adb {

QCoro::Task<std::optional<qint64>> readRemoteSize(AdbClient client, QString serial,
                                                  QString remotePath)
{
    const CommandResult result =
        co_await client.run(shellArguments(serial, remoteSizeShellText(shellQuote(remotePath))));
    if (result.exitCode != 0)
        co_return std::nullopt;
    co_return parseRemoteSize(result.stdoutText);
}

namespace {

// Clean-up after a failed or cancelled step must still run when the step's token fired.
AdbClient uncancellable(AdbClient client)
{
    client.cancellation.reset();
    return client;
}

QCoro::Task<void> removeQuietly(AdbClient client, QString serial, QString remotePath)
{
    co_await client.run(shellArguments(serial, deleteFileShellText(shellQuote(remotePath))));
}

// Removes what earlier runs of ours left in `folder` when they ended half-way (killed, the
// cable pulled): temporary files of processes that no longer run. Best effort: a folder that
// cannot be listed or cleaned does not stop the write.
QCoro::Task<void> removeStaleTemporaries(AdbClient client, QString serial, QString folder)
{
    const QString quotedFolder = shellQuote(folder);
    const CommandResult listed =
        co_await client.run(shellArguments(serial, ourTemporariesShellText(quotedFolder)));
    if (listed.exitCode != 0)
        co_return;
    const qint64 ownProcess = QCoreApplication::applicationPid();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QStringList stale;
    for (const QString &line : listed.stdoutText.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (isStaleTemporary(name, ownProcess, now, processIsRunning))
            stale << shellQuote(folder + QLatin1Char('/') + name);
    }
    if (stale.isEmpty())
        co_return;
    client.session->log(QStringLiteral("[ADB] removing temporary files left by earlier runs in ") +
                        folder + QStringLiteral(": ") + QString::number(stale.size()));
    co_await client.run(shellArguments(serial, removeFilesShellText(stale)));
}

std::chrono::milliseconds pushDeadline(const AdbClient &client, const QString &localPath)
{
    return transferDeadline(client.session->options().commandDeadline, QFileInfo(localPath).size());
}

// Diagnostics only: the sizes of the mission's files around the one just written, so a
// support log shows which copy DJI Fly may be reading.
QCoro::Task<void> logArtefactSnapshot(AdbClient client, QString serial, QString remotePath)
{
    const std::optional<SnapshotPlan> plan = snapshotPlan(remotePath);
    if (!plan)
        co_return;
    QStringList entries;
    for (const QString &path : plan->paths) {
        const std::optional<qint64> size = co_await readRemoteSize(client, serial, path);
        entries << QString::number(size.value_or(0)) + QStringLiteral("B:") + path;
    }
    client.session->log(QStringLiteral("[ADB] snapshot ") + plan->kind + QStringLiteral(" for ") +
                        remotePath + QStringLiteral(" -> ") + entries.join(QStringLiteral(" | ")));
}

QCoro::Task<void> verifyWrite(AdbClient client, QString serial, QString localPath,
                              QString remotePath)
{
    const qint64 localSize = QFileInfo(localPath).size();
    const std::optional<qint64> remoteSize = co_await readRemoteSize(client, serial, remotePath);
    if (remoteSize && *remoteSize > 0 && *remoteSize == localSize) {
        client.session->log(QStringLiteral("[ADB] write verified for ") + remotePath +
                            QStringLiteral(": local=") + QString::number(localSize) +
                            QStringLiteral(" remote=") + QString::number(*remoteSize));
        co_await logArtefactSnapshot(client, serial, remotePath);
        co_return;
    }
    const QString failure = verificationFailureText(remotePath, localSize, remoteSize);
    client.session->log(QStringLiteral("[ADB] ") + failure);
    const QStringList arguments = {QStringLiteral("-s"), serial, QStringLiteral("push"), localPath,
                                   remotePath};
    throw CommandFailure(QStringLiteral("adb"), arguments,
                         failure + QLatin1Char('\n') + QLatin1String(kWriteUnreliableHint), 1);
}

// Pushes to a staging file in the public Download folder (always writable over ADB) and
// copies it over the target from the device shell, which writes into app folders where
// adb's own file service may not.
QCoro::Task<void> pushThroughDownloadCopy(AdbClient client, QString serial, QString localPath,
                                          QString remotePath, bool catOnly)
{
    const QString staging =
        stagingPath(QDateTime::currentMSecsSinceEpoch(), QCoreApplication::applicationPid());
    co_await removeStaleTemporaries(client, serial, remoteParentFolder(staging));
    const QStringList pushArguments = {QStringLiteral("-s"), serial, QStringLiteral("push"),
                                       localPath, staging};
    const CommandResult pushed =
        co_await client.runWithDeadline(pushArguments, pushDeadline(client, localPath));
    if (pushed.exitCode != 0)
        co_await removeQuietly(uncancellable(client), serial, staging);
    throwIfFailed(pushed, pushArguments);

    const QString copyText =
        stagedCopyShellText(shellQuote(staging), shellQuote(remotePath),
                            shellQuote(remoteParentFolder(remotePath)), catOnly);
    const QStringList copyArguments = shellArguments(serial, copyText);
    const CommandResult copied = co_await client.run(copyArguments);
    if (copied.exitCode != 0) {
        client.session->log(
            QStringLiteral("[ADB] staged copy failed; the whole new file stays at ") + staging);
    }
    throwIfFailed(copied, copyArguments, mtpHintFor(copied.stderrText.trimmed()));
    co_await verifyWrite(client, serial, localPath, remotePath);
}

// Checks the temporary file's size before it replaces anything, then renames it over the
// target and verifies the target as every write is verified. False when the device refused
// the rename (the temporary file is gone then and the target untouched).
QCoro::Task<bool> replaceWithTemporary(AdbClient client, QString serial, QString localPath,
                                       QString temporary, QString remotePath)
{
    const qint64 localSize = QFileInfo(localPath).size();
    const std::optional<qint64> temporarySize = co_await readRemoteSize(client, serial, temporary);
    if (!temporarySize || *temporarySize != localSize || localSize <= 0) {
        co_await removeQuietly(uncancellable(client), serial, temporary);
        const QString failure = verificationFailureText(remotePath, localSize, temporarySize);
        client.session->log(QStringLiteral("[ADB] ") + failure);
        const QStringList arguments = {QStringLiteral("-s"), serial, QStringLiteral("push"),
                                       localPath, temporary};
        throw CommandFailure(QStringLiteral("adb"), arguments,
                             failure + QLatin1Char('\n') + QLatin1String(kWriteUnreliableHint), 1);
    }
    const QStringList renameArguments =
        shellArguments(serial, renameOverShellText(shellQuote(temporary), shellQuote(remotePath)));
    const CommandResult renamed = co_await client.run(renameArguments);
    if (renamed.exitCode == kExitCancelled || renamed.exitCode == kExitTimedOut)
        throwIfFailed(renamed, renameArguments);
    if (renamed.exitCode != 0) {
        client.session->log(QStringLiteral("[ADB] rename over ") + remotePath +
                            QStringLiteral(" failed (exit=") + QString::number(renamed.exitCode) +
                            QStringLiteral(") stderr=") + renamed.stderrText.trimmed());
        co_return false;
    }
    co_await verifyWrite(client, serial, localPath, remotePath);
    co_return true;
}

} // namespace

QCoro::Task<void> pushFileVerified(AdbClient client, QString serial, QString localPath,
                                   QString remotePath)
{
    AdbSession &session = *client.session;
    co_await removeStaleTemporaries(client, serial, remoteParentFolder(remotePath));
    if (session.isDjiRcController(serial) && isForcedCatTarget(remotePath)) {
        session.log(QStringLiteral("[ADB] force cat-overwrite strategy on ") + remotePath +
                    QStringLiteral(" (rc_pro_2)"));
        co_await pushThroughDownloadCopy(client, serial, localPath, remotePath, true);
        co_return;
    }
    if (session.prefersDownloadCopy(serial) && isAndroidDataPath(remotePath)) {
        session.log(QStringLiteral("[ADB] session workaround active on ") + serial +
                    QStringLiteral(": direct push skipped for ") + remotePath);
        co_await pushThroughDownloadCopy(client, serial, localPath, remotePath, false);
        co_return;
    }

    // The file goes to a temporary name beside the target and is renamed over it, so a
    // push that is cut off (time-out, cancel, unplugged cable) leaves the target whole.
    const QString temporary = besideTargetTemporaryPath(
        remotePath, QDateTime::currentMSecsSinceEpoch(), QCoreApplication::applicationPid());
    const QStringList pushArguments = {QStringLiteral("-s"), serial, QStringLiteral("push"),
                                       localPath, temporary};
    const CommandResult pushed =
        co_await client.runWithDeadline(pushArguments, pushDeadline(client, localPath));
    if (pushed.exitCode == 0) {
        if (co_await replaceWithTemporary(client, serial, localPath, temporary, remotePath))
            co_return;
        // Some storage lets adb create files but not rename them: copy in place instead.
        co_await pushThroughDownloadCopy(client, serial, localPath, remotePath, false);
        co_return;
    }
    co_await removeQuietly(uncancellable(client), serial, temporary);
    if (pushed.exitCode == kExitCancelled || pushed.exitCode == kExitTimedOut)
        throwIfFailed(pushed, pushArguments);
    const QString stderrText = pushed.stderrText.trimmed();
    const QString stdoutText = pushed.stdoutText.trimmed();
    if (!shouldFallBackAfterPushFailure(remotePath, stderrText, stdoutText))
        throwIfFailed(pushed, pushArguments, mtpHintFor(stderrText));

    const QString failure = QStringLiteral("(exit=") + QString::number(pushed.exitCode) +
                            pushFailureDetail(stderrText, stdoutText);
    session.log(QStringLiteral("[ADB] push fallback on ") + remotePath + QLatin1Char(' ') +
                failure);
    co_await pushThroughDownloadCopy(client, serial, localPath, remotePath, false);
    if (client.session->rememberDownloadCopy(serial)) {
        client.session->log(QStringLiteral("[ADB] enabling session workaround for ") + serial +
                            QStringLiteral(" after fallback success: direct push failed ") +
                            failure);
    }
}

} // namespace velto::adb
