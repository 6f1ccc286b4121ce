/*
 * Replaces one mission on a device and puts the previous one back when that does not work out.
 * overwriteMissionSafely backs up the device's mission, prepares the new mission file and its
 * preview in a local staging folder, and only then writes to the device through MissionService,
 * reading the mission file back to compare it. Errors before the first write are raised to the
 * caller. From that write on, a failure or cancellation leads into restoreBackup and is returned
 * in a SafeOverwriteResult, which keeps the backup so that a failed restore can still name the
 * saved copy.
 */
#include "missions/mission_transfer.h"

#include "core/errors.h"
#include "platform/interrupt_signals.h"
#include "platform/off_loop.h"
#include "platform/process_temp_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velto {

namespace {

// The sink is optional: calling an empty std::function would throw std::bad_function_call, and
// here that could turn a missing log into a failed overwrite.
void logLine(const MissionLogSink &log, const QString &message)
{
    if (log)
        log(message);
}

void writeStagedFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QFile buffers its writes, so a full disk may show up only at the flush. A file that cannot
    // be opened, is written short or cannot be flushed raises before it can be pushed to a device.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        throw StateError(QStringLiteral("Cannot write staging file ") + path +
                         QStringLiteral(": ") + file.errorString());
}

// Shared by the folder template and the stale folder removal. Both must use the same prefix, or
// folders left by killed runs would no longer be found.
const QString kStagingPrefix = QStringLiteral("veltolink_overwrite_");

// Removes the staging folder however the overwrite leaves its scope. Named after this
// process, so a later run can tell a folder left by a killed run (removed by
// removeStaleProcessTempFolders before each overwrite) from one in use.
struct StagingFolder {
    QTemporaryDir dir{processTempFolderTemplate(kStagingPrefix)};
    ~StagingFolder() { dir.remove(); }
};

// Binds the token to the transport for the overwrite's own steps; detached before the
// restore (which must run although the token fired) and when the task ends.
class CancellationBinding {
public:
    // The token is set on the transport itself, so it reaches every step that goes through the
    // service too. release() clears the slot and does not bring back an earlier token, so bindings
    // on one transport must not be nested.
    CancellationBinding(DeviceTransport &transport, CancellationTokenPtr token)
        : m_transport(transport)
    {
        m_transport.setCancellation(std::move(token));
    }
    ~CancellationBinding() { release(); }
    // May run twice: once explicitly before a restore and again from the destructor, where it
    // merely clears an empty slot.
    void release() { m_transport.setCancellation(nullptr); }

private:
    DeviceTransport &m_transport;
};

bool startsWithPngSignature(const QByteArray &bytes)
{
    // The format is told from the content, not from a file name. The explicit length of 8 covers
    // the whole signature, and fromRawData wraps the literal without copying it. Shorter input
    // simply does not match.
    return bytes.startsWith(QByteArray::fromRawData("\x89PNG\r\n\x1a\n", 8));
}

// A saved picture in the form the target path wants: PNGs are re-encoded for JPEG targets,
// anything else is written as it was saved.
std::optional<QByteArray> pictureForTarget(const QByteArray &bytes, const QString &extension)
{
    // No value, rather than an empty picture, makes the overwrite leave the device's preview
    // alone.
    if (bytes.isEmpty())
        return std::nullopt;
    if (startsWithPngSignature(bytes))
        return devicePreviewBytesFromPng(bytes, extension);
    return bytes;
}

// A file that could not be read counts as 0 bytes, just like an empty one. With 900 bytes held and
// 1200 sent the note reads " (device holds 900 bytes, sent 1200)"; two equal numbers mean that the
// contents differ, not the length.
QString sizeNote(const std::optional<QByteArray> &held, const QByteArray &sent)
{
    return QStringLiteral(" (device holds ") + QString::number(held ? held->size() : 0) +
           QStringLiteral(" bytes, sent ") + QString::number(sent.size()) + QLatin1Char(')');
}

// Puts the backed-up mission file back and reads it back; then the backed-up preview, best
// effort, when the preview may have been replaced. Raises when the mission file is not
// back whole.
QCoro::Task<void> restoreBackup(MissionService &service, Device device, Mission target,
                                MissionBackup backup, bool previewTouched, MissionLogSink log)
{
    DeviceTransport &transport = service.transport();
    // On ADB the upload may write to another path than target.kmzPath, so the read-back has to ask
    // for the path the upload really used.
    const QString destination = MissionService::missionKmzDestination(device, target);
    // One more attempt: the failure that made this restore necessary (a cable wobble, a
    // slow device) may hit the first one too.
    QString lastFailure;
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            // The upload reads the backup from disk, while the comparison below uses the bytes
            // kept in memory, so a backup file damaged in the meantime is noticed as well. The
            // dates are not touched.
            co_await service.uploadMissionKmz(device, backup.kmzPath, target, false);
            const std::optional<QByteArray> held =
                co_await transport.readFileBytes(device, destination);
            if (held && *held == backup.kmzBytes) {
                // An empty lastFailure is what marks success after the loop. Without this, a first
                // attempt that failed would still raise after a second one that worked.
                lastFailure.clear();
                break;
            }
            lastFailure = QStringLiteral("read-back of ") + destination +
                          QStringLiteral(" does not match the backup") +
                          sizeNote(held, backup.kmzBytes);
        } catch (const std::exception &error) {
            lastFailure = errorText(error);
        }
        logLine(log, QStringLiteral("Restore attempt ") + QString::number(attempt) +
                         QStringLiteral(" failed: ") + lastFailure);
    }
    if (!lastFailure.isEmpty())
        throw StateError(lastFailure);

    // From here on the mission file is known to be back, so a missing preview backup or an
    // untouched preview ends the restore as a success.
    if (!previewTouched || !backup.previewPath || !target.previewPath)
        co_return;
    try {
        co_await transport.pushFile(device, *backup.previewPath, *target.previewPath);
        // On ADB the upload writes "<uuid>.jpg" whatever the preview was called. If the device
        // held "<uuid>.png", the push above brings that file back and the new "<uuid>.jpg" is
        // deleted here, so it cannot stand beside the old picture. When both paths are equal,
        // deleting would remove the preview just restored.
        const QString written = MissionService::missionPreviewDestination(device, target);
        if (!written.isEmpty() && written != *target.previewPath)
            co_await transport.deleteFile(device, written);
    } catch (const std::exception &error) {
        logLine(log, QStringLiteral("Preview restore failed (the mission file is back): ") +
                         errorText(error));
    }
}

} // namespace

// The text promises an unchanged device, so it may be raised only before the first upload. A later
// cancellation is reported through SafeOverwriteResult::cancelled instead.
QString cancelledBeforeSendingText()
{
    return QStringLiteral("cancelled; the device was not changed");
}

QString SafeOverwriteResult::outcomeText() const
{
    switch (status) {
    case Status::sent:
        return {};
    case Status::restored:
        return QStringLiteral("device restored to the previous version");
    case Status::restoreFailed:
        return QStringLiteral("restore failed; the previous version is at ") +
               QDir::toNativeSeparators(backup.kmzPath);
    }
    return {};
}

// The request and the log are taken by value and live in the coroutine frame, so the lambdas below
// may refer to them across suspensions. The service is held by reference and must outlive the
// task.
QCoro::Task<SafeOverwriteResult>
overwriteMissionSafely(MissionService &service, SafeOverwriteRequest request, MissionLogSink log)
{
    // A second interrupt must not end the program half-way through writing the device or
    // putting its previous mission back: the first one already stops this work properly.
    const UninterruptibleScope uninterruptible;
    const Device device = request.device;
    const Mission target = request.target;
    const QByteArray bytes = request.missionBytes;
    const CancellationTokenPtr token = request.cancellation;
    const bool isAdb = device.connectionType == ConnectionType::adb;
    const auto report = [&request](TransferStep step) {
        if (request.progress)
            request.progress(step);
    };
    // Meant for the steps after the first upload: the exception lands in the catch block around
    // them and so triggers the restore.
    const auto throwIfCancelled = [&token] {
        if (isCancelled(token))
            throw StateError(QStringLiteral("cancelled"));
    };

    // DJI Fly keeps whatever lands in the mission folder; a file it cannot read would leave
    // the pilot with a broken mission on the controller.
    if (bytes.isEmpty() || (!request.acceptUnreadableSource && !isReadableWaypointMission(bytes)))
        throw StateError(request.sourceLabel +
                         QStringLiteral(" is not a readable DJI waypoint mission (it needs a "
                                        "waylines.wpml entry with at least one waypoint)"));
    if (isCancelled(token))
        throw StateError(cancelledBeforeSendingText());
    logLine(log, QStringLiteral("Sending local mission \"") + request.sourceLabel +
                     QStringLiteral("\" to device mission ") + target.uuid + QStringLiteral("..."));

    CancellationBinding binding(service.transport(), token);
    report(TransferStep::backingUp);
    MissionBackup backup;
    // With `force` the question is never put, even if a callback is given. With neither `force`
    // nor a callback, both this and the last argument of the backup call are false.
    const bool mayAsk = !request.force && request.confirmUnreadableTarget;
    try {
        backup = co_await backupDeviceMission(service, device, target, request.backupsRoot,
                                              request.force || mayAsk);
    } catch (const std::exception &) {
        // A token that fires during the backup can surface as some transport error, so the token
        // decides which message the caller sees. Other errors pass on unchanged.
        if (isCancelled(token))
            throw StateError(cancelledBeforeSendingText());
        throw;
    }
    logLine(log, QStringLiteral("Backup of ") + target.uuid + QStringLiteral(" saved to ") +
                     backup.folder);
    if (request.backedUp)
        request.backedUp(backup);
    if (!backup.readableMission && mayAsk) {
        const bool replace = co_await request.confirmUnreadableTarget(backup);
        // If the token fired while the question was open, a "no" is not taken as an answer:
        // control falls through to the check below, which reports the cancellation.
        if (!replace && !isCancelled(token))
            throw StateError(QStringLiteral("The device's mission file ") + target.kmzPath +
                             QStringLiteral(" is not a readable waypoint mission and was kept; "
                                            "nothing was sent (a copy is at ") +
                             QDir::toNativeSeparators(backup.kmzPath) + QLatin1Char(')'));
    }
    if (isCancelled(token))
        throw StateError(cancelledBeforeSendingText());

    // DJI Fly on Android orders its list by file date; the staged copy carries the date the
    // device holds now until the touch below moves it forward.
    Mission current = target;
    // Only the date of `current` is used. The writes keep addressing `target`, and when the
    // mission is not found again the date from the listing stands in.
    if (isAdb) {
        if (auto reloaded = co_await service.loadMissionByUuid(device, target.uuid,
                                                               missionWaypointRoot(target)))
            current = *reloaded;
    }

    const std::function<bool()> tidy = [] {
        removeStaleProcessTempFolders(kStagingPrefix);
        return true;
    };
    co_await runOffLoop(tidy);
    StagingFolder staging;
    if (!staging.dir.isValid())
        throw StateError(QStringLiteral("Cannot create a staging folder: ") +
                         staging.dir.errorString());
    const QString stagedKmz = staging.dir.filePath(target.uuid + QStringLiteral(".kmz"));
    writeStagedFile(stagedKmz, bytes);
    if (isAdb) {
        // The date is set after the content is written and the file closed, since writing would
        // move it again. ReadWrite opens the file without truncating it; WriteOnly alone would
        // empty the staged mission.
        QFile staged(stagedKmz);
        if (staged.open(QIODevice::ReadWrite))
            staged.setFileTime(current.modifiedAt, QFileDevice::FileModificationTime);
        logLine(log, QStringLiteral("Prepared staged overwrite KMZ with destination timestamp ") +
                         current.modifiedAt.toLocalTime().toString(Qt::ISODateWithMs));
    } else {
        logLine(log, QStringLiteral("Prepared staged overwrite KMZ for ") +
                         connectionTypeLabel(device.connectionType) + QStringLiteral(" mission ") +
                         target.uuid + QStringLiteral("."));
    }

    const QString extension = overwritePreviewExtension(device, target);
    std::optional<QByteArray> previewBytes;
    // Re-encoding a full-size picture takes tens of milliseconds: never on the event loop.
    if (!request.previewPictureBytes.isEmpty()) {
        // The closure runs off the event loop, so it gets its own handle on the bytes. QByteArray
        // shares its data, which makes this copy cheap.
        const QByteArray saved = request.previewPictureBytes;
        const std::function<std::optional<QByteArray>()> convert = [saved, extension] {
            return pictureForTarget(saved, extension);
        };
        previewBytes = co_await runOffLoop(convert);
    } else {
        std::optional<QByteArray> png;
        if (request.renderPreview)
            png = co_await request.renderPreview(bytes, request.sourceLabel);
        if (png) {
            const QByteArray rendered = *png;
            const std::function<std::optional<QByteArray>()> convert = [rendered, extension] {
                return devicePreviewBytesFromPng(rendered, extension);
            };
            previewBytes = co_await runOffLoop(convert);
        }
        // The fallback is the rendered PNG itself, without conversion. If nothing was rendered
        // either, previewBytes stays empty and the preview is skipped below.
        if (!previewBytes || previewBytes->isEmpty()) {
            logLine(log, QStringLiteral("Primary preview generation returned empty for \"") +
                             request.sourceLabel +
                             QStringLiteral("\". Trying fallback preview loader..."));
            previewBytes = png;
        }
    }
    // Stays empty when the preview is skipped; the sending steps use that as their sign to leave
    // the device's preview alone.
    QString stagedPreview;
    const bool generated = previewBytes && !previewBytes->isEmpty();
    if (!generated || !target.hasPreview || !target.previewPath) {
        logLine(log, QStringLiteral("Preview overwrite skipped: generated=") +
                         (generated ? QStringLiteral("true") : QStringLiteral("false")) +
                         QStringLiteral(" targetPreviewAvailable=") +
                         (target.hasPreview ? QStringLiteral("true") : QStringLiteral("false")) +
                         QStringLiteral(" targetPreviewPath=") +
                         target.previewPath.value_or(QStringLiteral("null")));
    } else {
        stagedPreview = staging.dir.filePath(QStringLiteral("preview.") + extension);
        writeStagedFile(stagedPreview, *previewBytes);
        logLine(log, QStringLiteral("Prepared preview for overwrite: ") + *target.previewPath +
                         QStringLiteral(" (ext=") + extension + QStringLiteral(")"));
    }
    // Last point at which cancelling costs nothing on the device. After this, stopping means
    // restoring.
    if (isCancelled(token))
        throw StateError(cancelledBeforeSendingText());

    SafeOverwriteResult result;
    result.backup = backup;
    result.kmzDestination = MissionService::missionKmzDestination(device, target);
    const QString destination = result.kmzDestination;
    DeviceTransport &transport = service.transport();
    bool previewTouched = false;
    QString failure;
    try {
        report(TransferStep::sending);
        // The dates are left alone for now; they move forward only once the read-back has matched.
        co_await service.uploadMissionKmz(device, stagedKmz, target, false);
        throwIfCancelled();
        // A transport can report success and still leave other bytes behind (an MTP copy
        // that was cut short, a full device); only reading the file back tells.
        report(TransferStep::checking);
        const std::optional<QByteArray> written =
            co_await transport.readFileBytes(device, destination);
        if (!written || *written != bytes)
            throw StateError(QStringLiteral("read-back of ") + destination +
                             QStringLiteral(" does not match the mission sent") +
                             sizeNote(written, bytes));
        throwIfCancelled();
        if (isAdb) {
            co_await transport.setFileModifiedNow(device, destination);
            co_await transport.setFileModifiedNow(device, remoteFolderOf(target.kmzPath));
        }
        if (!stagedPreview.isEmpty()) {
            // Set before the upload, not after it: an upload that fails half-way may already have
            // replaced or removed the old preview, and the restore must then put it back.
            previewTouched = true;
            co_await service.uploadMissionPreview(device, stagedPreview, target, isAdb);
            result.previewDestination = MissionService::missionPreviewDestination(device, target);
            logLine(log, QStringLiteral("Preview overwrite completed: ") + *target.previewPath);
        }
        co_await service.invalidateWaypointPreviewTempCache(device, target);
        // Comes after the mission file and preview are in place, so that DJI Fly finds both
        // complete when the new dates make it reread the folder.
        if (isAdb)
            co_await service.touchWaypointRootsForMission(device, target);
        // A cancellation seen here still undoes the finished overwrite. One that arrives later has
        // no effect, and the result is returned with the status it was constructed with.
        throwIfCancelled();
        logLine(log, QStringLiteral("Overwrite completed: ") +
                         (request.sourcePath.isEmpty() ? request.sourceLabel : request.sourcePath) +
                         QStringLiteral(" -> ") + target.kmzPath);
        co_return result;
    } catch (const std::exception &error) {
        // C++ does not allow co_await inside a catch handler, so the handler only keeps the text
        // and the restore runs after the block.
        failure = errorText(error);
    }

    // Must come before the restore, whose transport calls would otherwise run under the token that
    // has already fired. The local `token` still tells whether it did.
    binding.release();
    result.cancelled = isCancelled(token);
    result.failure = result.cancelled ? QStringLiteral("cancelled") : failure;
    logLine(log, QStringLiteral("Send to device error: ") + failure +
                     QStringLiteral("; restoring the previous version from ") + backup.kmzPath);
    report(TransferStep::restoring);
    try {
        co_await restoreBackup(service, device, target, backup, previewTouched, log);
        result.status = SafeOverwriteResult::Status::restored;
    } catch (const std::exception &error) {
        result.status = SafeOverwriteResult::Status::restoreFailed;
        // Kept apart from `failure`, so the caller learns both why the overwrite stopped and why
        // the previous version could not be put back.
        result.restoreFailure = errorText(error);
    }
    logLine(log, result.outcomeText());
    co_return result;
}

} // namespace velto
