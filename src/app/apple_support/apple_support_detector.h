#pragma once

#include "app/apple_support/apple_support_types.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace velto::app {

// Finds Apple's USB device support: the Windows service (through "sc") and its folder.
class AppleSupportDetector {
public:
    static constexpr auto kServiceName = "Apple Mobile Device Service";

    explicit AppleSupportDetector(const AppleSupportOptions &options = {});

    QCoro::Task<AppleSupportStatus> detect() const;
    // Starts the service when it exists but is stopped; true when it runs afterwards.
    QCoro::Task<bool> ensureServiceRunning() const;

    // The Mobile Device Support folders to look for, in order, without duplicates.
    static QStringList defaultSupportFolders(
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

private:
    QStringList m_supportFolders;
    QString m_sc;
    std::chrono::milliseconds m_deadline;
};

} // namespace velto::app
