#pragma once

#include <QStringList>

namespace velto::app {

// What this machine has for each device channel (adb, the udev rule, usbmuxd, the AFC and
// MTP tools), one line each, for the connection guide. Only looks at files: quick enough
// for the moment the guide opens.
QStringList machineReadinessLines();

} // namespace velto::app
