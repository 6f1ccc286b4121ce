#pragma once

#include "app/apple_support/apple_support_logger.h"
#include "app/apple_support/apple_support_types.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace velto::app {

// Unpacks Apple's installer and finds the two packages the USB driver needs. Installer
// switches have changed between releases, so three known sets are tried in turn.
class AppleSupportExtractor {
public:
    // The switch sets, in the order they are tried; "{folder}" stands for the target.
    static QList<QStringList> switchSets(const QString &folder);

    // Throws StateError when no set yields the Mobile Device Support package.
    static QCoro::Task<AppleSupportMsiSet>
    extractRequiredMsis(AppleSupportOptions options, QString installerPath,
                        AppleSupportProgressCallback onProgress, AppleSupportLogger logger);

    // Searches `folder` recursively (links not followed) for the packages; nothing without
    // the Mobile Device Support package.
    static std::optional<AppleSupportMsiSet> tryFindRequiredMsis(const QString &folder,
                                                                 const AppleSupportLogger &logger);
    static bool isMobileDeviceSupportMsi(const QString &fileName);
    static bool isApplicationSupportMsi(const QString &fileName);
};

} // namespace velto::app
