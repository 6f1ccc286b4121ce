#pragma once

#include "app/apple_support/apple_support_logger.h"
#include "app/apple_support/apple_support_types.h"

#include <qcoro/qcorotask.h>

namespace velto::app {

// Fetches Apple's installer into the work folder, streamed to disk with progress per
// chunk. An installer of at least 20 MiB already there is reused; a download is written
// to a side file and only takes the installer's name once it is complete.
class AppleSupportDownloader {
public:
    static constexpr qint64 kMinimumInstallerBytes = qint64{20} * 1024 * 1024;

    // The installer's path in `options.workFolder()` for the download address.
    static QString installerPath(const AppleSupportOptions &options, const QString &url);

    // Throws StateError with the failure's English message.
    static QCoro::Task<QString> downloadInstaller(AppleSupportOptions options, QString url,
                                                  AppleSupportProgressCallback onProgress,
                                                  AppleSupportLogger logger);
};

} // namespace velto::app
