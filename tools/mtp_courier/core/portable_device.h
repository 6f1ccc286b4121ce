#pragma once

// The portable-device interface the command logic is written against. It is the small
// part of Windows Portable Devices the courier needs; the WPD backend maps it 1:1 onto the
// COM interfaces, the libmtp backend maps MTP storages, folders and files onto it, and the
// tests use an in-memory fake.
//
// All texts are UTF-8. Object ids are opaque to the command logic; the device root is
// always kDeviceObjectId. Every call returns a result code; outputs are only meaningful
// when the code is a success.

#include "core/hresult.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace velto::courier {

using ObjectId = std::string;

// Where every path walk starts (the WPD device object).
inline constexpr const char *kDeviceObjectId = "DEVICE";

enum class ContentType {
    other,
    folder,           // WPD_CONTENT_TYPE_FOLDER
    functionalObject, // WPD_CONTENT_TYPE_FUNCTIONAL_OBJECT: a storage
    genericFile,      // WPD_CONTENT_TYPE_GENERIC_FILE
};

// A date as a FILETIME: 100-nanosecond ticks since 1601-01-01 00:00:00 UTC.
struct FileTimeUtc {
    std::uint64_t ticks = 0;
};
// A date in the OLE automation form (days since 1899-12-30, fraction = time of day), in
// the host's local time.
struct OleDateLocal {
    double value = 0;
};
// A date property of a kind the courier does not read.
struct UnsupportedDate {};

using DateValue = std::variant<FileTimeUtc, OleDateLocal, UnsupportedDate>;

// The properties the courier reads; a member is empty when the device did not report it.
struct ObjectProperties {
    std::optional<std::string> name;             // WPD_OBJECT_NAME
    std::optional<std::string> originalFileName; // WPD_OBJECT_ORIGINAL_FILE_NAME
    std::optional<ContentType> contentType;      // WPD_OBJECT_CONTENT_TYPE
    std::optional<std::uint64_t> size;           // WPD_OBJECT_SIZE
    std::optional<DateValue> dateModified;       // WPD_OBJECT_DATE_MODIFIED
};

// The properties of a file the courier creates. The format is always "unspecified" and no
// date is set: the device stamps the new object itself.
struct NewObjectProperties {
    ObjectId parentId;
    std::uint64_t size = 0;
    std::string name;
    std::string originalFileName;
    ContentType contentType = ContentType::genericFile;
};

// Who is opening the device (the WPD client information).
struct ClientInformation {
    std::string name;
    std::uint32_t majorVersion = 0;
    std::uint32_t minorVersion = 0;
    std::uint32_t revision = 0;
    std::uint32_t securityQualityOfService = 0;
};

// Children of one object, one id at a time, in the device's order.
class ObjectEnumerator {
public:
    virtual ~ObjectEnumerator() = default;
    // A success with an id, a success with nullopt at the end, or a failure.
    virtual HResult next(std::optional<ObjectId> &id) = 0;
};

// An object's default resource (its bytes), opened for reading.
class ReadStream {
public:
    virtual ~ReadStream() = default;
    // Reads up to `capacity` bytes; 0 bytes read with a success code is the end.
    virtual HResult read(char *buffer, std::uint32_t capacity, std::uint32_t &bytesRead) = 0;
};

// The data stream of an object being created. The object exists once commit() succeeds.
class WriteStream {
public:
    virtual ~WriteStream() = default;
    virtual HResult write(const char *data, std::uint32_t size, std::uint32_t &bytesWritten) = 0;
    virtual HResult commit() = 0;
};

// One open device connection; released when destroyed.
class PortableDevice {
public:
    virtual ~PortableDevice() = default;

    virtual HResult enumerateChildren(const ObjectId &parent,
                                      std::unique_ptr<ObjectEnumerator> &enumerator) = 0;
    virtual HResult readProperties(const ObjectId &object, ObjectProperties &properties) = 0;
    // preferredChunkSize: the device's optimal transfer size, 0 when it has none.
    virtual HResult openDefaultResource(const ObjectId &object, std::unique_ptr<ReadStream> &stream,
                                        std::uint32_t &preferredChunkSize) = 0;
    virtual HResult createObjectWithData(const NewObjectProperties &properties,
                                         std::unique_ptr<WriteStream> &stream,
                                         std::uint32_t &preferredChunkSize) = 0;
    // Deletes one object without recursion.
    virtual HResult deleteObject(const ObjectId &object) = 0;
};

// One attached MTP device as the `devices` command reports it.
struct AttachedDevice {
    // What openDevice() accepts for it ("<bus>/<device>" on Linux).
    std::string location;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // From the USB id tables; empty when unknown.
    std::string vendor;
    std::string product;
    // Read from the opened device; empty when it could not be opened.
    std::string serial;
    std::string friendlyName;
    std::vector<std::string> storages;
    // False: another program holds the device, so only the USB details above are known.
    bool opened = false;
};

// The platform around the devices: library start-up (CoInitializeEx on Windows), opening a
// device by id, and the host's local time.
class DeviceBackend {
public:
    virtual ~DeviceBackend() = default;

    // Called once before any device is opened; a failure ends the run.
    virtual HResult initialize() = 0;
    // Called once at the end, after every device has been released, when initialize()
    // succeeded.
    virtual void uninitialize() = 0;
    virtual HResult openDevice(const std::string &deviceId, const ClientInformation &client,
                               std::unique_ptr<PortableDevice> &device) = 0;
    // Every attached MTP device, in the order the system lists them. Back-ends without a
    // device list of their own (Windows, where the Shell lists devices) keep the default.
    virtual HResult listDevices(std::vector<AttachedDevice> &devices)
    {
        devices.clear();
        return kNotImplemented;
    }
    // Converts a FILETIME read as local time into UTC (LocalFileTimeToFileTime).
    virtual bool localFileTimeToUtc(std::uint64_t localTicks, std::uint64_t &utcTicks) const = 0;
};

} // namespace velto::courier
