#pragma once

#include "core/portable_device.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace velto::courier {

// A local file opened for upload, with its size.
struct LocalUpload {
    std::ifstream stream;
    std::uint64_t size = 0;
};

// Opens a local file (UTF-8 path) for binary reading and sizes it; kFileNotFound when it
// cannot be opened or is not a regular file.
HResult openLocalFile(const std::string &localPath, LocalUpload &upload);

// Creates `targetName` below `parentId` with the upload's bytes, in the device's preferred
// chunk size (64 KiB when it has none), and commits it. A write that accepts fewer bytes
// than given fails with kFail.
HResult createFileObject(PortableDevice &device, const ObjectId &parentId,
                         const std::string &targetName, LocalUpload &upload);

// The overwrite command: replaces (or creates) the file at `remotePath` with the local
// file's bytes. The old object is deleted first and the file written anew under the same
// name, so its object id and dates change. The local file is opened before anything on
// the device changes: a bad local path leaves the device's file untouched.
HResult overwrite(DeviceBackend &backend, std::string_view devicePath, std::string_view remotePath,
                  const std::string &localPath);

} // namespace velto::courier
