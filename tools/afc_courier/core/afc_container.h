#pragma once

// The part of libimobiledevice the courier needs: opening one app's Documents container
// on one device (usbmuxd, lockdown, house arrest) and the AFC file calls inside it. The
// libimobiledevice back-end maps it 1:1 onto the library; the tests use an in-memory fake.
//
// Every file call returns an AFC status (kAfcSuccess or one of the codes below, the
// values of libimobiledevice's afc_error_t); outputs are only meaningful on success.
// Paths are UTF-8 and relative to the container root.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velto::afccourier {

inline constexpr int kAfcSuccess = 0;
inline constexpr int kAfcUnknownError = 1;
inline constexpr int kAfcInvalidArg = 7;
inline constexpr int kAfcObjectNotFound = 8;
inline constexpr int kAfcObjectIsDir = 9;
inline constexpr int kAfcPermDenied = 10;
inline constexpr int kAfcObjectExists = 16;
inline constexpr int kAfcNoSpaceLeft = 18;
inline constexpr int kAfcIoError = 20;
inline constexpr int kAfcDirNotEmpty = 33;

// An open remote file; closed when destroyed.
class RemoteFile {
public:
    virtual ~RemoteFile() = default;
    // Reads up to `capacity` bytes; 0 bytes with success is the end of the file.
    virtual int read(char *buffer, std::uint32_t capacity, std::uint32_t &bytesRead) = 0;
    virtual int write(const char *data, std::uint32_t size, std::uint32_t &bytesWritten) = 0;
    // Ends the file; a failure here means the written bytes may not all be on the device.
    virtual int close() = 0;
};

// One open app container; released when destroyed.
class AfcContainer {
public:
    virtual ~AfcContainer() = default;
    // Entry names as the device gives them, "." and ".." included.
    virtual int readDirectory(const std::string &path, std::vector<std::string> &names) = 0;
    // The device's info keys ("st_ifmt", "st_size", "st_mtime" in nanoseconds, ...).
    virtual int fileInfo(const std::string &path, std::map<std::string, std::string> &info) = 0;
    virtual int makeDirectory(const std::string &path) = 0;
    // One file or empty folder.
    virtual int removePath(const std::string &path) = 0;
    // Moves `from` to `to` in one step; a file already at `to` is replaced (AFC's rename).
    virtual int renamePath(const std::string &from, const std::string &to) = 0;
    virtual int openForReading(const std::string &path, std::unique_ptr<RemoteFile> &file) = 0;
    // Creates or truncates the file.
    virtual int openForWriting(const std::string &path, std::unique_ptr<RemoteFile> &file) = 0;
};

// Where opening a container stopped.
enum class ConnectStage {
    // usbmuxd's socket is missing: nothing can reach any iOS device.
    usbmuxd,
    // usbmuxd runs but knows no device with that UDID (idevice_error_t in `code`).
    device,
    // Lockdown refused the client or its session (lockdownd_error_t in `code`).
    lockdown,
    // Lockdown would not start the house arrest service (lockdownd_error_t in `code`).
    service,
    // House arrest refused the vend; `detail` carries the device's "Error" text.
    houseArrest,
    // AFC over the vended container failed (afc_error_t in `code`).
    afc,
};

struct ConnectFailure {
    ConnectStage stage = ConnectStage::device;
    int code = 0;
    std::string detail;
};

// The platform around the containers.
class ContainerBackend {
public:
    virtual ~ContainerBackend() = default;
    // Opens `appId`'s Documents container (house arrest "VendDocuments") on the device
    // with that UDID; an empty UDID means the first device usbmuxd lists. On failure
    // `failure` says where and why and `container` stays empty.
    virtual bool open(const std::string &udid, const std::string &appId,
                      std::unique_ptr<AfcContainer> &container, ConnectFailure &failure) = 0;
};

} // namespace velto::afccourier
