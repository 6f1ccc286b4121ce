#pragma once

#include "app/apple_support/apple_support_detector.h"
#include "app/apple_support/apple_support_types.h"

#include <qcoro/qcorotask.h>

namespace velto::app {

// Installs Apple's USB device support on Windows: detect, download the iTunes installer,
// check its signature, unpack it, install the two driver packages, verify. Every step goes
// to a log file of its own.
class AppleSupportManager {
public:
    explicit AppleSupportManager(AppleSupportOptions options = {});

    // Only Windows needs (and can run) this setup; elsewhere the window never offers it.
    static bool setupApplies();

    const AppleSupportDetector &detector() const { return m_detector; }

    // Never throws: every failure becomes a `failed` result whose message names the log.
    QCoro::Task<AppleSupportSetupResult>
    ensureAppleDeviceSupportInstalled(AppleSupportProgressCallback onProgress) const;

private:
    AppleSupportOptions m_options;
    AppleSupportDetector m_detector;
};

} // namespace velto::app
