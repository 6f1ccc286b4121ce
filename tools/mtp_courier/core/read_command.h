#pragma once

#include "core/console.h"
#include "core/portable_device.h"

#include <cstdint>
#include <string_view>

namespace velto::courier {

// The buffer for reading a file: the device's preferred size when it lies between 1 and
// 1,048,575 bytes, otherwise 64 KiB.
std::uint32_t readChunkSize(std::uint32_t preferred);

// The read command: writes the bytes of the file at `remotePath` to standard output
// (binary). Bytes already written stay written when a later chunk fails; the caller treats
// any failure as "no content".
HResult readCommand(DeviceBackend &backend, Console &console, std::string_view devicePath,
                    std::string_view remotePath);

} // namespace velto::courier
