#pragma once

// Is an Android app running, and stopping it: used to make sure DJI Fly ("dji.go.v5") is
// closed before its mission files are replaced.

#include "transports/adb/adb_client.h"

#include <qcoro/qcorotask.h>

namespace velto::adb {

// "dumpsys activity activities" names the package as the resumed activity.
bool activitiesShowResumed(const QString &dumpsysOutput, const QString &packageName);
// "dumpsys window windows" names the package as the focused window or app.
bool windowsShowFocus(const QString &dumpsysOutput, const QString &packageName);

// A process of the package exists (pidof), or else it is in the foreground. Never throws.
QCoro::Task<bool> isPackageOpen(AdbClient client, QString serial, QString packageName);
// The package's activity is resumed or its window has the focus. Never throws.
QCoro::Task<bool> isPackageInForeground(AdbClient client, QString serial, QString packageName);
// "am force-stop"; throws CommandFailure when adb reports failure.
QCoro::Task<void> forceStopPackage(AdbClient client, QString serial, QString packageName);

} // namespace velto::adb
