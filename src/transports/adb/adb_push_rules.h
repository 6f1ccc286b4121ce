#pragma once

// The decisions behind pushing a file over ADB, kept apart from the runs so they can be
// read and tested on their own. DJI Fly keeps missions under "/Android/data/", where
// Android's scoped storage and DJI's controllers make a plain "adb push" unreliable.

#include "transports/beside_target_temporary.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velto::adb {

// Any app's private storage ("/android/data/", any case).
bool isAndroidDataPath(const QString &remotePath);

// A mission KMZ or preview picture in DJI Fly's folders: on DJI RC controllers these are
// only ever rewritten in place with cat (direct pushes and cp there leave files DJI Fly
// does not pick up).
bool isForcedCatTarget(const QString &remotePath);

// Whether a failed direct push is worth redoing through the Download folder: only inside
// "/android/data/", and only for the permission-type failures (or no text at all).
bool shouldFallBackAfterPushFailure(const QString &remotePath, const QString &trimmedStderr,
                                    const QString &trimmedStdout);

// ") stderr="E" stdout="O"": closes the "(exit=<code>" of the fallback log lines.
QString pushFailureDetail(const QString &trimmedStderr, const QString &trimmedStdout);

// The advice appended to a push failure that looks like a storage permission problem.
std::optional<QString> mtpHintFor(const QString &stderrText);

// "/sdcard/Download/.veltolink_push_<ms>_<pid>.tmp": unique per push of this process.
QString stagingPath(qint64 millisecondsSinceEpoch, qint64 processId);

// The name a direct push writes before the file is renamed over its target, and whether
// one (or a stagingPath() file, named the same way) is litter of an ended run: shared with
// the other transports that write beside their targets.
using velto::besideTargetTemporaryPath;
using velto::isStaleTemporary;

// "ADB write verification failed for R: local=N remote=M" ("remote=missing" without a size).
QString verificationFailureText(const QString &remotePath, qint64 localSize,
                                std::optional<qint64> remoteSize);
inline constexpr auto kWriteUnreliableHint =
    "Hint: if ADB write is unreliable on this device, prefer MTP mode.";

// Which neighbouring files to size up after a verified write, for the support log: the
// mission's own KMZ or preview names in its folder and in the "Waypoint"/"waypoint"
// twin folder. Nothing for paths outside "/android/data/" or of other types.
struct SnapshotPlan {
    QString kind; // "kmz" or "preview"
    QStringList paths;
};
std::optional<SnapshotPlan> snapshotPlan(const QString &remotePath);

} // namespace velto::adb
