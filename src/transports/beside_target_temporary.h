#pragma once

// The temporary files a device write goes to before it is renamed over its target, so that
// a write cut off half-way (a kill, a time-out, a cable pulled) never leaves the target cut
// short, and what such a write left behind can be recognised and removed later.

#include <QString>

#include <functional>

namespace velto {

// "<folder of R>/.veltolink_push_<ms>_<pid>.tmp": unique per write of this process.
QString besideTargetTemporaryPath(const QString &remotePath, qint64 millisecondsSinceEpoch,
                                  qint64 processId);

// Whether a file of ours (`fileName` as besideTargetTemporaryPath names them) was left
// behind by a run that ended before it could remove it: made by another process of this
// machine that no longer runs, or more than a day ago. Never one of this process, never a
// name of another form.
bool isStaleTemporary(const QString &fileName, qint64 ownProcessId,
                      qint64 nowMillisecondsSinceEpoch,
                      const std::function<bool(qint64)> &processIsRunning);

} // namespace velto
