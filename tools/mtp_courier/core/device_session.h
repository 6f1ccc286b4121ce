#pragma once

// Opening the device a command works on.

#include "core/portable_device.h"

#include <memory>
#include <string_view>

namespace velto::courier {

// What the courier tells the device about itself when opening it.
ClientInformation courierClientInformation();

// Opens the device named by a device path: a Windows Shell path of the device (whose tail
// from "\\?\" is the device id) or a device id itself. Any failure is the command's failure.
HResult openDevice(DeviceBackend &backend, std::string_view devicePath,
                   std::unique_ptr<PortableDevice> &device);

} // namespace velto::courier
