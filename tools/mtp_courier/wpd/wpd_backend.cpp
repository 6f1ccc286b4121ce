#include "wpd/wpd_backend.h"

#include "wpd/wpd_compat.h"

#include <climits>
#include <cstring>
#include <utility>

namespace velto::courier {

namespace {

// Owns one COM interface pointer and releases it; every interface the backend obtains
// lives in one of these, so no path can leak one.
template <typename T> class ComRef {
public:
    ComRef() = default;
    ~ComRef() { reset(); }
    ComRef(const ComRef &) = delete;
    ComRef &operator=(const ComRef &) = delete;
    ComRef(ComRef &&other) noexcept
        : m_ptr(std::exchange(other.m_ptr, nullptr))
    {
    }
    ComRef &operator=(ComRef &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_ptr = std::exchange(other.m_ptr, nullptr);
        }
        return *this;
    }

    T *get() const { return m_ptr; }
    T *operator->() const { return m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    // For out-parameters: releases what is held, then hands out the slot.
    T **put()
    {
        reset();
        return &m_ptr;
    }
    void **putVoid() { return reinterpret_cast<void **>(put()); }
    void reset()
    {
        if (m_ptr) {
            m_ptr->Release();
            m_ptr = nullptr;
        }
    }

private:
    T *m_ptr = nullptr;
};

// A string the callee allocated with CoTaskMemAlloc.
class TaskString {
public:
    TaskString() = default;
    ~TaskString() { CoTaskMemFree(m_text); }
    TaskString(const TaskString &) = delete;
    TaskString &operator=(const TaskString &) = delete;

    LPWSTR *put()
    {
        CoTaskMemFree(m_text);
        m_text = nullptr;
        return &m_text;
    }
    LPWSTR get() const { return m_text; }

private:
    LPWSTR m_text = nullptr;
};

class PropVariantHolder {
public:
    PropVariantHolder() { PropVariantInit(&value); }
    ~PropVariantHolder() { PropVariantClear(&value); }
    PropVariantHolder(const PropVariantHolder &) = delete;
    PropVariantHolder &operator=(const PropVariantHolder &) = delete;

    PROPVARIANT value;
};

HResult toCode(HRESULT hr)
{
    return static_cast<HResult>(hr);
}

ContentType contentTypeOf(const GUID &type)
{
    if (IsEqualGUID(type, WPD_CONTENT_TYPE_FOLDER))
        return ContentType::folder;
    if (IsEqualGUID(type, WPD_CONTENT_TYPE_FUNCTIONAL_OBJECT))
        return ContentType::functionalObject;
    if (IsEqualGUID(type, WPD_CONTENT_TYPE_GENERIC_FILE))
        return ContentType::genericFile;
    return ContentType::other;
}

std::uint64_t ticksOf(const FILETIME &time)
{
    return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

FILETIME fileTimeOf(std::uint64_t ticks)
{
    FILETIME time;
    time.dwLowDateTime = static_cast<DWORD>(ticks & 0xFFFFFFFFu);
    time.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    return time;
}

// Reads one string property; empty when the device did not report it.
std::optional<std::string> stringValue(IPortableDeviceValues *values, REFPROPERTYKEY key)
{
    TaskString text;
    if (FAILED(values->GetStringValue(key, text.put())) || !text.get())
        return std::nullopt;
    std::string utf8;
    if (!toUtf8(text.get(), utf8))
        return std::nullopt;
    return utf8;
}

class WpdEnumerator : public ObjectEnumerator {
public:
    explicit WpdEnumerator(ComRef<IEnumPortableDeviceObjectIDs> ids)
        : m_ids(std::move(ids))
    {
    }

    HResult next(std::optional<ObjectId> &id) override
    {
        TaskString objectId;
        ULONG fetched = 0;
        const HRESULT hr = m_ids->Next(1, objectId.put(), &fetched);
        if (FAILED(hr))
            return toCode(hr);
        // S_FALSE with nothing fetched: the end.
        if (fetched == 0 || !objectId.get()) {
            id.reset();
            return kOk;
        }
        std::string utf8;
        if (!toUtf8(objectId.get(), utf8))
            return kFail;
        id = std::move(utf8);
        return kOk;
    }

private:
    ComRef<IEnumPortableDeviceObjectIDs> m_ids;
};

class WpdReadStream : public ReadStream {
public:
    explicit WpdReadStream(ComRef<IStream> stream)
        : m_stream(std::move(stream))
    {
    }

    HResult read(char *buffer, std::uint32_t capacity, std::uint32_t &bytesRead) override
    {
        ULONG got = 0;
        // S_FALSE (fewer bytes, the end) is a success.
        const HRESULT hr = m_stream->Read(buffer, capacity, &got);
        if (FAILED(hr))
            return toCode(hr);
        bytesRead = got;
        return kOk;
    }

private:
    ComRef<IStream> m_stream;
};

class WpdWriteStream : public WriteStream {
public:
    explicit WpdWriteStream(ComRef<IStream> stream)
        : m_stream(std::move(stream))
    {
    }

    HResult write(const char *data, std::uint32_t size, std::uint32_t &bytesWritten) override
    {
        ULONG written = 0;
        const HRESULT hr = m_stream->Write(data, size, &written);
        if (FAILED(hr))
            return toCode(hr);
        bytesWritten = written;
        return kOk;
    }

    // Without a commit the driver discards the object when the stream is released.
    HResult commit() override { return toCode(m_stream->Commit(STGC_DEFAULT)); }

private:
    ComRef<IStream> m_stream;
};

class WpdDevice : public PortableDevice {
public:
    WpdDevice(ComRef<IPortableDevice> device, ComRef<IPortableDeviceContent> content,
              ComRef<IPortableDeviceProperties> properties)
        : m_device(std::move(device))
        , m_content(std::move(content))
        , m_properties(std::move(properties))
    {
    }

    ~WpdDevice() override
    {
        // Everything obtained from the device goes before the device itself.
        m_keys.reset();
        m_resources.reset();
        m_properties.reset();
        m_content.reset();
        m_device.reset();
    }

    HResult enumerateChildren(const ObjectId &parent,
                              std::unique_ptr<ObjectEnumerator> &enumerator) override
    {
        std::wstring parentId;
        if (!toWide(parent, parentId))
            return kInvalidArgument;
        ComRef<IEnumPortableDeviceObjectIDs> ids;
        const HRESULT hr = m_content->EnumObjects(0, parentId.c_str(), nullptr, ids.put());
        if (FAILED(hr))
            return toCode(hr);
        if (!ids)
            return kFail;
        enumerator = std::make_unique<WpdEnumerator>(std::move(ids));
        return kOk;
    }

    HResult readProperties(const ObjectId &object, ObjectProperties &properties) override
    {
        std::wstring objectId;
        if (!toWide(object, objectId))
            return kInvalidArgument;
        HRESULT hr = ensureKeys();
        if (FAILED(hr))
            return toCode(hr);
        ComRef<IPortableDeviceValues> values;
        hr = m_properties->GetValues(objectId.c_str(), m_keys.get(), values.put());
        if (FAILED(hr))
            return toCode(hr);
        if (!values)
            return kFail;

        // Each property on its own: a device may report some and not others.
        ObjectProperties read;
        read.name = stringValue(values.get(), WPD_OBJECT_NAME);
        read.originalFileName = stringValue(values.get(), WPD_OBJECT_ORIGINAL_FILE_NAME);
        GUID type;
        if (SUCCEEDED(values->GetGuidValue(WPD_OBJECT_CONTENT_TYPE, &type)))
            read.contentType = contentTypeOf(type);
        ULONGLONG size = 0;
        if (SUCCEEDED(values->GetUnsignedLargeIntegerValue(WPD_OBJECT_SIZE, &size)))
            read.size = size;
        PropVariantHolder date;
        if (SUCCEEDED(values->GetValue(WPD_OBJECT_DATE_MODIFIED, &date.value))) {
            if (date.value.vt == VT_FILETIME)
                read.dateModified = FileTimeUtc{ticksOf(date.value.filetime)};
            else if (date.value.vt == VT_DATE)
                read.dateModified = OleDateLocal{date.value.date};
            else
                read.dateModified = UnsupportedDate{};
        }
        properties = std::move(read);
        return kOk;
    }

    HResult openDefaultResource(const ObjectId &object, std::unique_ptr<ReadStream> &stream,
                                std::uint32_t &preferredChunkSize) override
    {
        std::wstring objectId;
        if (!toWide(object, objectId))
            return kInvalidArgument;
        HRESULT hr = ensureResources();
        if (FAILED(hr))
            return toCode(hr);
        DWORD optimal = 0;
        ComRef<IStream> data;
        hr = m_resources->GetStream(objectId.c_str(), WPD_RESOURCE_DEFAULT, STGM_READ, &optimal,
                                    data.put());
        if (FAILED(hr))
            return toCode(hr);
        if (!data)
            return kFail;
        stream = std::make_unique<WpdReadStream>(std::move(data));
        preferredChunkSize = optimal;
        return kOk;
    }

    HResult createObjectWithData(const NewObjectProperties &properties,
                                 std::unique_ptr<WriteStream> &stream,
                                 std::uint32_t &preferredChunkSize) override
    {
        std::wstring parentId;
        std::wstring name;
        std::wstring originalFileName;
        if (!toWide(properties.parentId, parentId) || !toWide(properties.name, name) ||
            !toWide(properties.originalFileName, originalFileName))
            return kInvalidArgument;

        ComRef<IPortableDeviceValues> values;
        HRESULT hr = CoCreateInstance(CLSID_PortableDeviceValues, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IPortableDeviceValues, values.putVoid());
        if (FAILED(hr))
            return toCode(hr);
        const GUID &contentType = properties.contentType == ContentType::folder
                                      ? WPD_CONTENT_TYPE_FOLDER
                                      : WPD_CONTENT_TYPE_GENERIC_FILE;
        // No date: the device stamps the new object itself.
        if (FAILED(hr = values->SetStringValue(WPD_OBJECT_PARENT_ID, parentId.c_str())) ||
            FAILED(hr = values->SetUnsignedLargeIntegerValue(WPD_OBJECT_SIZE, properties.size)) ||
            FAILED(hr = values->SetStringValue(WPD_OBJECT_NAME, name.c_str())) ||
            FAILED(hr = values->SetStringValue(WPD_OBJECT_ORIGINAL_FILE_NAME,
                                               originalFileName.c_str())) ||
            FAILED(hr = values->SetGuidValue(WPD_OBJECT_CONTENT_TYPE, contentType)) ||
            FAILED(hr = values->SetGuidValue(WPD_OBJECT_FORMAT, WPD_OBJECT_FORMAT_UNSPECIFIED)))
            return toCode(hr);

        ComRef<IStream> data;
        DWORD optimal = 0;
        hr = m_content->CreateObjectWithPropertiesAndData(values.get(), data.put(), &optimal,
                                                          nullptr);
        if (FAILED(hr))
            return toCode(hr);
        if (!data)
            return kFail;
        stream = std::make_unique<WpdWriteStream>(std::move(data));
        preferredChunkSize = optimal;
        return kOk;
    }

    HResult deleteObject(const ObjectId &object) override
    {
        std::wstring objectId;
        if (!toWide(object, objectId))
            return kInvalidArgument;
        ComRef<IPortableDevicePropVariantCollection> ids;
        HRESULT hr = CoCreateInstance(CLSID_PortableDevicePropVariantCollection, nullptr,
                                      CLSCTX_INPROC_SERVER,
                                      IID_IPortableDevicePropVariantCollection, ids.putVoid());
        if (FAILED(hr))
            return toCode(hr);
        {
            // The collection copies the value; ours is freed by PropVariantClear.
            PropVariantHolder id;
            const std::size_t bytes = (objectId.size() + 1) * sizeof(wchar_t);
            id.value.pwszVal = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
            if (!id.value.pwszVal)
                return kOutOfMemory;
            std::memcpy(id.value.pwszVal, objectId.c_str(), bytes);
            id.value.vt = VT_LPWSTR;
            hr = ids->Add(&id.value);
            if (FAILED(hr))
                return toCode(hr);
        }

        ComRef<IPortableDevicePropVariantCollection> results;
        hr = m_content->Delete(PORTABLE_DEVICE_DELETE_NO_RECURSION, ids.get(), results.put());
        if (FAILED(hr))
            return toCode(hr);
        // S_FALSE means the object was not deleted; creating the new file anyway would
        // leave two files of one name. The per-object code says why.
        if (hr == S_FALSE)
            return perObjectFailure(results.get());
        return kOk;
    }

private:
    static HResult perObjectFailure(IPortableDevicePropVariantCollection *results)
    {
        if (!results)
            return kFail;
        PropVariantHolder code;
        if (SUCCEEDED(results->GetAt(0, &code.value)) && code.value.vt == VT_ERROR &&
            FAILED(code.value.scode))
            return toCode(code.value.scode);
        return kFail;
    }

    HRESULT ensureKeys()
    {
        if (m_keys)
            return S_OK;
        ComRef<IPortableDeviceKeyCollection> keys;
        HRESULT hr =
            CoCreateInstance(CLSID_PortableDeviceKeyCollection, nullptr, CLSCTX_INPROC_SERVER,
                             IID_IPortableDeviceKeyCollection, keys.putVoid());
        if (FAILED(hr))
            return hr;
        for (const PROPERTYKEY *key :
             {&WPD_OBJECT_NAME, &WPD_OBJECT_ORIGINAL_FILE_NAME, &WPD_OBJECT_CONTENT_TYPE,
              &WPD_OBJECT_SIZE, &WPD_OBJECT_DATE_MODIFIED}) {
            hr = keys->Add(*key);
            if (FAILED(hr))
                return hr;
        }
        m_keys = std::move(keys);
        return S_OK;
    }

    HRESULT ensureResources()
    {
        if (m_resources)
            return S_OK;
        ComRef<IPortableDeviceResources> resources;
        const HRESULT hr = m_content->Transfer(resources.put());
        if (FAILED(hr))
            return hr;
        if (!resources)
            return E_FAIL;
        m_resources = std::move(resources);
        return S_OK;
    }

    ComRef<IPortableDevice> m_device;
    ComRef<IPortableDeviceContent> m_content;
    ComRef<IPortableDeviceProperties> m_properties;
    ComRef<IPortableDeviceResources> m_resources;
    ComRef<IPortableDeviceKeyCollection> m_keys;
};

HRESULT buildClientInformation(const ClientInformation &client,
                               ComRef<IPortableDeviceValues> &values)
{
    std::wstring name;
    if (!toWide(client.name, name))
        return E_INVALIDARG;
    HRESULT hr = CoCreateInstance(CLSID_PortableDeviceValues, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IPortableDeviceValues, values.putVoid());
    if (FAILED(hr))
        return hr;
    // No desired access is set: the interface's default access applies.
    if (FAILED(hr = values->SetStringValue(WPD_CLIENT_NAME, name.c_str())) ||
        FAILED(
            hr = values->SetUnsignedIntegerValue(WPD_CLIENT_MAJOR_VERSION, client.majorVersion)) ||
        FAILED(
            hr = values->SetUnsignedIntegerValue(WPD_CLIENT_MINOR_VERSION, client.minorVersion)) ||
        FAILED(hr = values->SetUnsignedIntegerValue(WPD_CLIENT_REVISION, client.revision)) ||
        FAILED(hr = values->SetUnsignedIntegerValue(WPD_CLIENT_SECURITY_QUALITY_OF_SERVICE,
                                                    client.securityQualityOfService)))
        return hr;
    return S_OK;
}

} // namespace

bool toWide(const std::string &utf8, std::wstring &wide)
{
    wide.clear();
    if (utf8.empty())
        return true;
    if (utf8.size() > static_cast<std::size_t>(INT_MAX))
        return false;
    const int length = static_cast<int>(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    if (needed <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(needed));
    return MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), needed) == needed;
}

bool toUtf8(const wchar_t *wide, std::string &utf8)
{
    utf8.clear();
    if (!wide || !*wide)
        return true;
    const std::size_t units = wcslen(wide);
    if (units > static_cast<std::size_t>(INT_MAX))
        return false;
    const int length = static_cast<int>(units);
    const int needed = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0)
        return false;
    utf8.resize(static_cast<std::size_t>(needed));
    return WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), needed, nullptr, nullptr) ==
           needed;
}

HResult WpdBackend::initialize()
{
    // S_FALSE (already initialised on this thread) still needs the CoUninitialize.
    return toCode(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

void WpdBackend::uninitialize()
{
    CoUninitialize();
}

HResult WpdBackend::openDevice(const std::string &deviceId, const ClientInformation &client,
                               std::unique_ptr<PortableDevice> &device)
{
    std::wstring id;
    if (!toWide(deviceId, id))
        return kInvalidArgument;

    ComRef<IPortableDeviceValues> clientInformation;
    HRESULT hr = buildClientInformation(client, clientInformation);
    if (FAILED(hr))
        return toCode(hr);

    ComRef<IPortableDevice> portableDevice;
    hr = CoCreateInstance(CLSID_PortableDeviceFTM, nullptr, CLSCTX_INPROC_SERVER,
                          IID_IPortableDevice, portableDevice.putVoid());
    if (FAILED(hr)) {
        hr = CoCreateInstance(CLSID_PortableDevice, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IPortableDevice, portableDevice.putVoid());
        if (FAILED(hr))
            return toCode(hr);
    }

    hr = portableDevice->Open(id.c_str(), clientInformation.get());
    if (FAILED(hr))
        return toCode(hr);

    ComRef<IPortableDeviceContent> content;
    hr = portableDevice->Content(content.put());
    if (FAILED(hr))
        return toCode(hr);
    if (!content)
        return kFail;
    ComRef<IPortableDeviceProperties> properties;
    hr = content->Properties(properties.put());
    if (FAILED(hr))
        return toCode(hr);
    if (!properties)
        return kFail;

    device = std::make_unique<WpdDevice>(std::move(portableDevice), std::move(content),
                                         std::move(properties));
    return kOk;
}

bool WpdBackend::localFileTimeToUtc(std::uint64_t localTicks, std::uint64_t &utcTicks) const
{
    const FILETIME local = fileTimeOf(localTicks);
    FILETIME utc;
    if (!LocalFileTimeToFileTime(&local, &utc))
        return false;
    utcTicks = ticksOf(utc);
    return true;
}

} // namespace velto::courier
