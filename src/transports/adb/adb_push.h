#pragma once

#include "transports/adb/adb_client.h"

#include <qcoro/qcorotask.h>

namespace velto::adb {

// Writes the local file over the remote path and checks the remote size afterwards:
// DJI RC controllers get a cat overwrite of mission files, devices that needed the
// download-copy workaround once get it for every later push into "/android/data/", and
// a direct push refused by storage permissions there is redone through a staged copy in
// "/sdcard/Download/". Throws CommandFailure (with an MTP hint where it helps) on failure,
// also when adb claimed success but the size does not match.
//
// A direct push writes a temporary file beside the target and renames it over the target
// with one device-shell "mv", so the target is never left cut short by the push itself.
// Pushes get a deadline that grows with the file's size.
QCoro::Task<void> pushFileVerified(AdbClient client, QString serial, QString localPath,
                                   QString remotePath);

// The size of a regular remote file, or nothing.
QCoro::Task<std::optional<qint64>> readRemoteSize(AdbClient client, QString serial,
                                                  QString remotePath);

} // namespace velto::adb
