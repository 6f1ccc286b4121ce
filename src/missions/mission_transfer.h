#pragma once

// The one way a device mission is overwritten, shared by `veltolink-cli send`/`restore`
// and the window: the device must end up holding either the previous mission or the new
// one, whole, whatever fails and whenever the user cancels.

#include "core/device.h"
#include "missions/mission.h"
#include "missions/mission_backup.h"
#include "missions/mission_overwrite.h"
#include "missions/mission_service.h"
#include "platform/cancellation_token.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto {

// The steps a caller shows while an overwrite runs, in this order; restoring only after a
// failure or a cancel once the device's file may have changed.
enum class TransferStep { backingUp, sending, checking, restoring };
using TransferProgress = std::function<void(TransferStep step)>;

struct SafeOverwriteRequest {
    Device device;
    // The device mission whose content is replaced (as listed).
    Mission target;
    // The new mission file, read once by the caller. It is checked here (readable waypoint
    // mission) and exactly these bytes are staged and sent; the source file is never read
    // again, so a file changed after the check cannot reach the device.
    QByteArray missionBytes;
    // Names the source in log lines ("route.kmz").
    QString sourceLabel;
    // The source's full path for the completion line; sourceLabel when empty.
    QString sourcePath;
    // Backups go to "<backupsRoot>/<device>/<uuid>/<time>/" (mission_backup.h).
    QString backupsRoot;
    // Overwrite even when the device's own mission file is not a readable mission (its
    // backup is still made and verified byte for byte).
    bool force = false;
    // Send bytes that are no readable mission (putting back a backup that was itself
    // forced); normally such bytes are refused.
    bool acceptUnreadableSource = false;
    // Without `force`: asked, once the device's unreadable file is backed up (verified),
    // whether to replace it anyway; false keeps the device as it is. Unset: refused.
    std::function<QCoro::Task<bool>(MissionBackup backup)> confirmUnreadableTarget;
    // The preview picture to write instead of one rendered from missionBytes (a restore
    // puts the saved picture back). Empty: render it.
    QByteArray previewPictureBytes;
    // Renders the preview from the mission bytes; unset: no preview is written.
    MissionPreviewRenderer renderPreview;
    // Cancel: the running program is stopped, the previous version put back, the staging
    // folder removed. The restore itself is not cancellable.
    CancellationTokenPtr cancellation;
    TransferProgress progress;
    // Told where the verified backup is, before anything is sent.
    std::function<void(const MissionBackup &backup)> backedUp;
};

struct SafeOverwriteResult {
    enum class Status {
        // The device holds the new mission, read back byte for byte.
        sent,
        // Sending failed or was cancelled; the previous mission is back on the device,
        // read back byte for byte.
        restored,
        // Sending failed or was cancelled and putting the previous mission back failed
        // too; the backup is the only whole copy.
        restoreFailed,
    };
    Status status = Status::sent;
    bool cancelled = false;
    // Why sending failed (restored, restoreFailed), and why the restore failed.
    QString failure;
    QString restoreFailure;
    QString kmzDestination;
    // Where the preview went; absent when none was sent.
    std::optional<QString> previewDestination;
    MissionBackup backup;

    bool succeeded() const { return status == Status::sent; }
    // "device restored to the previous version" or "restore failed; the previous version
    // is at <backup mission file>"; empty when sent.
    QString outcomeText() const;
};

// Checks the bytes, backs the target up (verified), stages the bytes, renders the
// preview, sends the mission file, reads it back and compares it byte for byte, then sends
// the preview and (on ADB) refreshes the dates DJI Fly sorts by. Any failure or a cancel
// after the device's file may have changed puts the backup back through the same
// transport and reads it back; the result says which of the three endings happened.
//
// Raises (device untouched) when the bytes are no readable mission, when the backup cannot
// be made or verified, when the device's file is unreadable without `force`, and when
// cancelled before anything was sent. The staging folder ("veltolink_overwrite_*" in the
// temporary folder) is gone when the task ends, whatever the outcome. The service must
// outlive the task; the service's transport is bound to the request's token while the
// task runs.
QCoro::Task<SafeOverwriteResult>
overwriteMissionSafely(MissionService &service, SafeOverwriteRequest request, MissionLogSink log);

// "cancelled; the device was not changed": the text of the error raised for a cancel
// before anything was sent.
QString cancelledBeforeSendingText();

} // namespace velto
