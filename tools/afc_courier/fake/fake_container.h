#pragma once

// An in-memory app container for the courier's tests: folders and files by path, the
// libimobiledevice calls' statuses, and faults to inject.

#include "core/afc_container.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace velto::afccourier::fake {

struct FakeNode {
    bool folder = false;
    std::string bytes;
    std::uint64_t mtimeNanos = 0;
    // What "info" tells as st_size instead of the bytes' length (a huge file, cheaply).
    std::optional<std::uint64_t> reportedSize;
    // Reads of this file so far.
    int reads = 0;
};

class FakeContainerBackend : public ContainerBackend {
public:
    // Paths without a leading "/" or "./"; parents must be added too.
    std::map<std::string, FakeNode> nodes;
    // When set, open() fails with it.
    std::optional<ConnectFailure> connectFailure;
    // The UDID and app id of the last open().
    std::string openedUdid;
    std::string openedAppId;
    // A file call on this path fails with `faultStatus` (reads: after half the bytes).
    std::string faultPath;
    int faultStatus = kAfcIoError;
    // Largest read answer, so chunked reading is exercised.
    std::uint32_t readLimit = 7;

    void addFolder(const std::string &path, std::uint64_t mtimeNanos = 0);
    void addFile(const std::string &path, std::string bytes, std::uint64_t mtimeNanos = 0);

    bool open(const std::string &udid, const std::string &appId,
              std::unique_ptr<AfcContainer> &container, ConnectFailure &failure) override;

    // "a/./b/" and "./a/b" both give "a/b"; "." and "" give "".
    static std::string normalise(const std::string &path);
};

} // namespace velto::afccourier::fake
