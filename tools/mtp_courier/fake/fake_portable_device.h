#pragma once

// An in-memory portable device for the tests of the command logic: a tree of storages,
// folders and files behind the same interface as the WPD and libmtp backends, with the
// failures a real device shows (refused delete, short write, unreadable properties,
// enumeration errors) switchable per test.

#include "core/portable_device.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto::courier::fake {

struct FakeObject {
    ObjectId id;
    ObjectId parent;
    ObjectProperties properties;
    std::string data;
    // readProperties() fails for this object.
    bool propertiesFail = false;
    // openDefaultResource() fails for this object (the device refuses its bytes).
    bool readFails = false;
};

struct EnumerationFault {
    std::size_t after = 0; // ids delivered before next() fails
    HResult code = kFail;
};

// The device's content; it outlives the connections the courier opens on it.
class FakeDeviceContent {
public:
    FakeDeviceContent();

    ObjectId addStorage(const std::string &name);
    ObjectId addFolder(const ObjectId &parent, const std::string &name);
    ObjectId addFile(const ObjectId &parent, const std::string &name, const std::string &data);
    // Folders along "a/b/c" below `start`, created where missing (names compared exactly).
    ObjectId addPath(const ObjectId &start, std::string_view path);

    FakeObject &object(const ObjectId &id);
    bool contains(const ObjectId &id) const { return m_objects.count(id) != 0; }
    std::vector<ObjectId> children(const ObjectId &parent) const;
    // Children whose object name is exactly `name`.
    std::vector<ObjectId> childrenNamed(const ObjectId &parent, const std::string &name) const;
    ObjectId add(FakeObject object);
    void remove(const ObjectId &id);

    // Failures, all off by default.
    HResult deleteResult = kOk;
    HResult commitResult = kOk;
    // Each write accepts at most this many bytes.
    std::optional<std::uint32_t> writeAcceptLimit;
    std::map<ObjectId, EnumerationFault> enumerationFaults;
    std::uint32_t preferredReadChunk = 0;
    std::uint32_t preferredWriteChunk = 0;

    // What the courier did.
    std::vector<std::uint32_t> readCapacities;
    std::vector<ObjectId> deleted;
    // Date stamped on files the courier creates.
    std::uint64_t creationTicks = 133500000000000000ull;

private:
    std::map<ObjectId, FakeObject> m_objects;
    std::vector<ObjectId> m_order; // creation order = the device's enumeration order
    int m_nextId = 1;
};

class FakeDeviceBackend : public DeviceBackend {
public:
    // The id the device answers to (what a Shell path of it ends with).
    std::string deviceId =
        R"(\\?\usb#vid_2ca3&pid_0020#fake0001#{6ac27878-a6fa-4155-ba85-f98f491d4f33})";
    FakeDeviceContent content;
    HResult initializeResult = kOk;
    // The device is attached but another program holds it: opening it fails busy.
    bool heldByAnotherProgram = false;
    // What listDevices() answers.
    std::vector<AttachedDevice> attached;
    HResult listResult = kOk;
    // The host's local time minus UTC.
    std::int64_t localUtcOffsetSeconds = 0;

    // What the courier did.
    std::vector<std::string> openedIds;
    std::optional<ClientInformation> lastClient;
    int initializeCalls = 0;
    int uninitializeCalls = 0;

    HResult initialize() override;
    void uninitialize() override;
    HResult openDevice(const std::string &deviceId, const ClientInformation &client,
                       std::unique_ptr<PortableDevice> &device) override;
    HResult listDevices(std::vector<AttachedDevice> &devices) override;
    bool localFileTimeToUtc(std::uint64_t localTicks, std::uint64_t &utcTicks) const override;
};

} // namespace velto::courier::fake
