#include "libmtp/libmtp_backend.h"

#include "core/file_time.h"

#include <libmtp.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <unistd.h>
#include <vector>

namespace velto::courier {

namespace {

// HRESULT_FROM_WIN32(ERROR_DEV_NOT_EXIST): no attached device answers to the path.
constexpr HResult kNoSuchDevice = hresult(0x80070037u);
// HRESULT_FROM_WIN32(ERROR_NOT_SUPPORTED): a folder or storage has no data resource.
constexpr HResult kNotSupported = hresult(0x80070032u);

constexpr const char *kStoragePrefix = "storage:";
constexpr const char *kObjectPrefix = "object:";

struct ObjectKey {
    enum class Kind { device, storage, object } kind = Kind::device;
    std::uint32_t storage = 0;
    std::uint32_t item = 0;
};

ObjectId storageId(std::uint32_t storage)
{
    return kStoragePrefix + std::to_string(storage);
}

ObjectId objectId(std::uint32_t storage, std::uint32_t item)
{
    return kObjectPrefix + std::to_string(storage) + ":" + std::to_string(item);
}

bool parseNumber(const std::string &text, std::uint32_t &value)
{
    if (text.empty() || text.size() > 10)
        return false;
    std::uint64_t result = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (result > 0xFFFFFFFFull)
        return false;
    value = static_cast<std::uint32_t>(result);
    return true;
}

bool parseKey(const ObjectId &id, ObjectKey &key)
{
    if (id == kDeviceObjectId) {
        key.kind = ObjectKey::Kind::device;
        return true;
    }
    const std::string &text = id;
    if (text.rfind(kStoragePrefix, 0) == 0) {
        key.kind = ObjectKey::Kind::storage;
        return parseNumber(text.substr(std::strlen(kStoragePrefix)), key.storage);
    }
    if (text.rfind(kObjectPrefix, 0) == 0) {
        const std::string rest = text.substr(std::strlen(kObjectPrefix));
        const std::size_t colon = rest.find(':');
        if (colon == std::string::npos)
            return false;
        key.kind = ObjectKey::Kind::object;
        return parseNumber(rest.substr(0, colon), key.storage) &&
               parseNumber(rest.substr(colon + 1), key.item);
    }
    return false;
}

// "<bus>/<device number>".
bool parseLocation(const std::string &path, std::uint32_t &bus, std::uint32_t &deviceNumber)
{
    const std::size_t slash = path.find('/');
    return slash != std::string::npos && parseNumber(path.substr(0, slash), bus) &&
           parseNumber(path.substr(slash + 1), deviceNumber);
}

struct CachedFile {
    std::string name;
    std::uint64_t size = 0;
    std::time_t modified = 0;
    bool folder = false;
};

CachedFile cachedFrom(const LIBMTP_file_t &file)
{
    CachedFile cached;
    cached.name = file.filename ? file.filename : "";
    cached.size = file.filesize;
    cached.modified = file.modificationdate;
    cached.folder = file.filetype == LIBMTP_FILETYPE_FOLDER;
    return cached;
}

class ListEnumerator : public ObjectEnumerator {
public:
    explicit ListEnumerator(std::vector<ObjectId> ids)
        : m_ids(std::move(ids))
    {
    }

    HResult next(std::optional<ObjectId> &id) override
    {
        if (m_position >= m_ids.size()) {
            id.reset();
            return kOk;
        }
        id = m_ids[m_position++];
        return kOk;
    }

private:
    std::vector<ObjectId> m_ids;
    std::size_t m_position = 0;
};

// An anonymous temporary file: downloads land here before they are read back in chunks,
// and uploads are gathered here until the commit sends them in one MTP transfer.
class SpoolFile {
public:
    SpoolFile()
        : m_file(std::tmpfile())
    {
    }
    ~SpoolFile()
    {
        if (m_file)
            std::fclose(m_file);
    }
    SpoolFile(const SpoolFile &) = delete;
    SpoolFile &operator=(const SpoolFile &) = delete;

    bool isOpen() const { return m_file != nullptr; }
    std::FILE *file() const { return m_file; }
    int descriptor() const { return fileno(m_file); }
    bool rewindForReading()
    {
        if (std::fflush(m_file) != 0)
            return false;
        // libmtp reads and writes the descriptor directly, past the FILE buffer.
        if (lseek(descriptor(), 0, SEEK_SET) != 0)
            return false;
        std::rewind(m_file);
        return true;
    }

private:
    std::FILE *m_file;
};

class SpoolReadStream : public ReadStream {
public:
    explicit SpoolReadStream(std::unique_ptr<SpoolFile> spool)
        : m_spool(std::move(spool))
    {
    }

    HResult read(char *buffer, std::uint32_t capacity, std::uint32_t &bytesRead) override
    {
        const std::size_t got = std::fread(buffer, 1, capacity, m_spool->file());
        if (got == 0 && std::ferror(m_spool->file()))
            return kFail;
        bytesRead = static_cast<std::uint32_t>(got);
        return kOk;
    }

private:
    std::unique_ptr<SpoolFile> m_spool;
};

class LibmtpDevice;

class SpoolWriteStream : public WriteStream {
public:
    SpoolWriteStream(LibmtpDevice &device, NewObjectProperties properties, ObjectKey parent,
                     std::unique_ptr<SpoolFile> spool)
        : m_device(device)
        , m_properties(std::move(properties))
        , m_parent(parent)
        , m_spool(std::move(spool))
    {
    }

    HResult write(const char *data, std::uint32_t size, std::uint32_t &bytesWritten) override
    {
        const std::size_t written = std::fwrite(data, 1, size, m_spool->file());
        m_total += written;
        bytesWritten = static_cast<std::uint32_t>(written);
        return written == size ? kOk : kFail;
    }

    HResult commit() override;

private:
    LibmtpDevice &m_device;
    NewObjectProperties m_properties;
    ObjectKey m_parent;
    std::unique_ptr<SpoolFile> m_spool;
    std::uint64_t m_total = 0;
};

class LibmtpDevice : public PortableDevice {
public:
    explicit LibmtpDevice(LIBMTP_mtpdevice_t *device)
        : m_device(device)
    {
    }
    ~LibmtpDevice() override { LIBMTP_Release_Device(m_device); }
    LibmtpDevice(const LibmtpDevice &) = delete;
    LibmtpDevice &operator=(const LibmtpDevice &) = delete;

    HResult enumerateChildren(const ObjectId &parent,
                              std::unique_ptr<ObjectEnumerator> &enumerator) override
    {
        ObjectKey key;
        if (!parseKey(parent, key))
            return kElementNotFound;
        std::vector<ObjectId> ids;
        if (key.kind == ObjectKey::Kind::device) {
            const HResult hr = loadStorages();
            if (failed(hr))
                return hr;
            for (LIBMTP_devicestorage_t *s = m_device->storage; s; s = s->next)
                ids.push_back(storageId(s->id));
        } else {
            const std::uint32_t folder =
                key.kind == ObjectKey::Kind::storage ? LIBMTP_FILES_AND_FOLDERS_ROOT : key.item;
            // Left-over notes from earlier calls must not make an empty folder look failed.
            LIBMTP_Clear_Errorstack(m_device);
            LIBMTP_file_t *files = LIBMTP_Get_Files_And_Folders(m_device, key.storage, folder);
            // An empty listing and a failed one both come back as NULL; the error stack
            // tells them apart.
            if (!files && takeError())
                return kFail;
            while (files) {
                LIBMTP_file_t *next = files->next;
                m_files[files->item_id] = cachedFrom(*files);
                ids.push_back(objectId(files->storage_id, files->item_id));
                LIBMTP_destroy_file_t(files);
                files = next;
            }
        }
        enumerator = std::make_unique<ListEnumerator>(std::move(ids));
        return kOk;
    }

    HResult readProperties(const ObjectId &object, ObjectProperties &properties) override
    {
        ObjectKey key;
        if (!parseKey(object, key))
            return kElementNotFound;
        properties = ObjectProperties();
        switch (key.kind) {
        case ObjectKey::Kind::device:
            properties.name = std::string(kDeviceObjectId);
            return kOk;
        case ObjectKey::Kind::storage: {
            const HResult hr = loadStorages();
            if (failed(hr))
                return hr;
            for (LIBMTP_devicestorage_t *s = m_device->storage; s; s = s->next) {
                if (s->id != key.storage)
                    continue;
                const char *name = s->StorageDescription && *s->StorageDescription
                                       ? s->StorageDescription
                                       : s->VolumeIdentifier;
                properties.name = name ? name : "";
                properties.contentType = ContentType::functionalObject;
                properties.size = s->MaxCapacity;
                return kOk;
            }
            return kElementNotFound;
        }
        case ObjectKey::Kind::object:
            break;
        }
        const CachedFile *file = fileMetadata(key.item);
        if (!file)
            return kElementNotFound;
        properties.name = file->name;
        properties.originalFileName = file->name;
        properties.contentType = file->folder ? ContentType::folder : ContentType::genericFile;
        if (!file->folder)
            properties.size = file->size;
        // 0 is what libmtp reports when the device gave no date.
        if (file->modified > 0) {
            properties.dateModified = FileTimeUtc{
                kUnixEpochTicks + static_cast<std::uint64_t>(file->modified) * kTicksPerSecond};
        }
        return kOk;
    }

    HResult openDefaultResource(const ObjectId &object, std::unique_ptr<ReadStream> &stream,
                                std::uint32_t &preferredChunkSize) override
    {
        ObjectKey key;
        if (!parseKey(object, key))
            return kElementNotFound;
        if (key.kind != ObjectKey::Kind::object)
            return kNotSupported;
        const CachedFile *file = fileMetadata(key.item);
        if (!file)
            return kElementNotFound;
        if (file->folder)
            return kNotSupported;
        auto spool = std::make_unique<SpoolFile>();
        if (!spool->isOpen())
            return kFail;
        if (LIBMTP_Get_File_To_File_Descriptor(m_device, key.item, spool->descriptor(), nullptr,
                                               nullptr) != 0) {
            takeError();
            return kFail;
        }
        if (!spool->rewindForReading())
            return kFail;
        stream = std::make_unique<SpoolReadStream>(std::move(spool));
        preferredChunkSize = 0;
        return kOk;
    }

    HResult createObjectWithData(const NewObjectProperties &properties,
                                 std::unique_ptr<WriteStream> &stream,
                                 std::uint32_t &preferredChunkSize) override
    {
        ObjectKey parent;
        if (!parseKey(properties.parentId, parent))
            return kElementNotFound;
        // MTP keeps files in storages; the device object itself holds none.
        if (parent.kind == ObjectKey::Kind::device)
            return kAccessDenied;
        auto spool = std::make_unique<SpoolFile>();
        if (!spool->isOpen())
            return kFail;
        stream = std::make_unique<SpoolWriteStream>(*this, properties, parent, std::move(spool));
        preferredChunkSize = 0;
        return kOk;
    }

    HResult deleteObject(const ObjectId &object) override
    {
        ObjectKey key;
        if (!parseKey(object, key))
            return kElementNotFound;
        if (key.kind != ObjectKey::Kind::object)
            return kAccessDenied;
        if (LIBMTP_Delete_Object(m_device, key.item) != 0) {
            takeError();
            return kFail;
        }
        m_files.erase(key.item);
        return kOk;
    }

    HResult sendFile(const NewObjectProperties &properties, const ObjectKey &parent,
                     SpoolFile &spool)
    {
        if (!spool.rewindForReading())
            return kFail;
        LIBMTP_file_t *file = LIBMTP_new_file_t();
        if (!file)
            return kOutOfMemory;
        file->filename = strdup(properties.name.c_str());
        file->filesize = properties.size;
        file->filetype = LIBMTP_FILETYPE_UNKNOWN;
        file->storage_id = parent.storage;
        // 0: the storage's root folder.
        file->parent_id = parent.kind == ObjectKey::Kind::storage ? 0 : parent.item;
        const int result = LIBMTP_Send_File_From_File_Descriptor(m_device, spool.descriptor(), file,
                                                                 nullptr, nullptr);
        LIBMTP_destroy_file_t(file);
        if (result != 0) {
            takeError();
            return kFail;
        }
        return kOk;
    }

private:
    HResult loadStorages()
    {
        if (m_storagesLoaded)
            return kOk;
        if (LIBMTP_Get_Storage(m_device, LIBMTP_STORAGE_SORTBY_NOTSORTED) != 0) {
            takeError();
            return kFail;
        }
        m_storagesLoaded = true;
        return kOk;
    }

    const CachedFile *fileMetadata(std::uint32_t item)
    {
        if (const auto it = m_files.find(item); it != m_files.end())
            return &it->second;
        LIBMTP_file_t *file = LIBMTP_Get_Filemetadata(m_device, item);
        if (!file) {
            takeError();
            return nullptr;
        }
        const auto inserted = m_files.insert_or_assign(item, cachedFrom(*file));
        LIBMTP_destroy_file_t(file);
        return &inserted.first->second;
    }

    // Reports libmtp's pending errors on standard error and clears them; true when there
    // were any.
    bool takeError()
    {
        if (!LIBMTP_Get_Errorstack(m_device))
            return false;
        LIBMTP_Dump_Errorstack(m_device);
        LIBMTP_Clear_Errorstack(m_device);
        return true;
    }

    LIBMTP_mtpdevice_t *m_device;
    bool m_storagesLoaded = false;
    std::map<std::uint32_t, CachedFile> m_files;
};

HResult SpoolWriteStream::commit()
{
    // The device is promised the announced size; anything else is refused like WPD does.
    if (m_total != m_properties.size)
        return kFail;
    return m_device.sendFile(m_properties, m_parent, *m_spool);
}

std::string serialNumber(LIBMTP_mtpdevice_t *device)
{
    char *serial = LIBMTP_Get_Serialnumber(device);
    std::string text = serial ? serial : "";
    std::free(serial);
    return text;
}

} // namespace

HResult LibmtpBackend::initialize()
{
    LIBMTP_Init();
    return kOk;
}

void LibmtpBackend::uninitialize()
{
}

HResult LibmtpBackend::openDevice(const std::string &deviceId, const ClientInformation &,
                                  std::unique_ptr<PortableDevice> &device)
{
    LIBMTP_raw_device_t *raw = nullptr;
    int count = 0;
    const LIBMTP_error_number_t detected = LIBMTP_Detect_Raw_Devices(&raw, &count);
    if (detected == LIBMTP_ERROR_NO_DEVICE_ATTACHED ||
        (detected == LIBMTP_ERROR_NONE && count == 0)) {
        std::free(raw);
        return kNoSuchDevice;
    }
    if (detected != LIBMTP_ERROR_NONE) {
        std::free(raw);
        return kFail;
    }

    std::uint32_t bus = 0;
    std::uint32_t deviceNumber = 0;
    const bool byLocation = parseLocation(deviceId, bus, deviceNumber);
    LIBMTP_mtpdevice_t *opened = nullptr;
    bool refused = false;
    for (int i = 0; i < count && !opened; ++i) {
        if (byLocation && (raw[i].bus_location != bus || raw[i].devnum != deviceNumber))
            continue;
        // Uncached: the courier walks only the folders it needs, never the whole tree.
        LIBMTP_mtpdevice_t *candidate = LIBMTP_Open_Raw_Device_Uncached(&raw[i]);
        if (!candidate) {
            // Listed but not openable: another program (GVFS, kiod) has claimed it.
            refused = true;
            continue;
        }
        if (byLocation || serialNumber(candidate) == deviceId)
            opened = candidate;
        else
            LIBMTP_Release_Device(candidate);
    }
    std::free(raw);
    if (!opened)
        return refused ? kDeviceBusy : kNoSuchDevice;
    device = std::make_unique<LibmtpDevice>(opened);
    return kOk;
}

HResult LibmtpBackend::listDevices(std::vector<AttachedDevice> &devices)
{
    devices.clear();
    LIBMTP_raw_device_t *raw = nullptr;
    int count = 0;
    const LIBMTP_error_number_t detected = LIBMTP_Detect_Raw_Devices(&raw, &count);
    if (detected == LIBMTP_ERROR_NO_DEVICE_ATTACHED) {
        std::free(raw);
        return kOk;
    }
    if (detected != LIBMTP_ERROR_NONE) {
        std::free(raw);
        return kFail;
    }
    for (int i = 0; i < count; ++i) {
        AttachedDevice device;
        char location[32];
        std::snprintf(location, sizeof location, "%03u/%03u",
                      static_cast<unsigned>(raw[i].bus_location),
                      static_cast<unsigned>(raw[i].devnum));
        device.location = location;
        device.vendorId = raw[i].device_entry.vendor_id;
        device.productId = raw[i].device_entry.product_id;
        device.vendor = raw[i].device_entry.vendor ? raw[i].device_entry.vendor : "";
        device.product = raw[i].device_entry.product ? raw[i].device_entry.product : "";
        if (LIBMTP_mtpdevice_t *opened = LIBMTP_Open_Raw_Device_Uncached(&raw[i])) {
            device.opened = true;
            device.serial = serialNumber(opened);
            if (char *name = LIBMTP_Get_Friendlyname(opened)) {
                device.friendlyName = name;
                std::free(name);
            }
            if (LIBMTP_Get_Storage(opened, LIBMTP_STORAGE_SORTBY_NOTSORTED) == 0) {
                for (LIBMTP_devicestorage_t *storage = opened->storage; storage;
                     storage = storage->next) {
                    device.storages.emplace_back(
                        storage->StorageDescription ? storage->StorageDescription : "");
                }
            }
            LIBMTP_Release_Device(opened);
        }
        devices.push_back(std::move(device));
    }
    std::free(raw);
    return kOk;
}

bool LibmtpBackend::localFileTimeToUtc(std::uint64_t localTicks, std::uint64_t &utcTicks) const
{
    if (localTicks < kUnixEpochTicks)
        return false;
    // Break the local wall-clock time into fields, then let mktime apply the zone.
    const auto localSeconds =
        static_cast<std::time_t>((localTicks - kUnixEpochTicks) / kTicksPerSecond);
    std::tm fields{};
    if (!gmtime_r(&localSeconds, &fields))
        return false;
    fields.tm_isdst = -1;
    const std::time_t utc = std::mktime(&fields);
    if (utc == static_cast<std::time_t>(-1) || utc < 0)
        return false;
    utcTicks = kUnixEpochTicks + static_cast<std::uint64_t>(utc) * kTicksPerSecond +
               (localTicks - kUnixEpochTicks) % kTicksPerSecond;
    return true;
}

} // namespace velto::courier
