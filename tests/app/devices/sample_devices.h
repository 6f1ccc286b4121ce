#pragma once

// The phones the device controller tests plug in and out.

#include "core/device.h"

namespace velto::test {

inline const Device kPixelAdb{"SER1", "Pixel 7", ConnectionType::adb};
inline const Device kPixelMtp{"mtp-wpd:UElY", "MTP Pixel 7", ConnectionType::mtp};
inline const Device kIphone{"ios-afc:0001", "iPhone", ConnectionType::iosAfc};

} // namespace velto::test
