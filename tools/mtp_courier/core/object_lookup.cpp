#include "core/object_lookup.h"

#include "core/file_time.h"
#include "core/remote_path.h"

namespace velto::courier {

std::string objectName(const ObjectProperties &properties)
{
    if (properties.originalFileName && !properties.originalFileName->empty())
        return *properties.originalFileName;
    return properties.name.value_or(std::string());
}

bool isContainer(const ObjectProperties &properties)
{
    return properties.contentType == ContentType::folder ||
           properties.contentType == ContentType::functionalObject;
}

HResult findChildObject(PortableDevice &device, const ObjectId &parent, std::string_view name,
                        ObjectId &found)
{
    std::unique_ptr<ObjectEnumerator> children;
    HResult hr = device.enumerateChildren(parent, children);
    if (failed(hr))
        return hr;
    const std::string wanted = lowerText(name);
    for (;;) {
        std::optional<ObjectId> child;
        hr = children->next(child);
        if (failed(hr))
            return hr;
        if (!child)
            return kElementNotFound;
        ObjectProperties properties;
        if (failed(device.readProperties(*child, properties)))
            continue;
        if (lowerText(objectName(properties)) == wanted) {
            found = *child;
            return kOk;
        }
    }
}

HResult walkPath(PortableDevice &device, const ObjectId &start,
                 const std::vector<std::string> &segments, ObjectId &found)
{
    ObjectId current = start;
    for (const std::string &segment : segments) {
        ObjectId next;
        const HResult hr = findChildObject(device, current, segment, next);
        if (failed(hr))
            return hr;
        current = std::move(next);
    }
    found = std::move(current);
    return kOk;
}

HResult resolveObjectPath(PortableDevice &device, const std::vector<std::string> &segments,
                          ObjectId &found)
{
    if (!failed(walkPath(device, kDeviceObjectId, segments, found)))
        return kOk;

    std::unique_ptr<ObjectEnumerator> roots;
    HResult hr = device.enumerateChildren(kDeviceObjectId, roots);
    if (failed(hr))
        return hr;
    for (;;) {
        std::optional<ObjectId> root;
        hr = roots->next(root);
        if (failed(hr))
            return hr;
        if (!root)
            return kElementNotFound;
        ObjectProperties properties;
        if (failed(device.readProperties(*root, properties)) || !isContainer(properties))
            continue;
        if (!failed(walkPath(device, *root, segments, found)))
            return kOk;
    }
}

HResult listFolderNames(PortableDevice &device, const ObjectId &object,
                        std::vector<std::string> &names)
{
    std::unique_ptr<ObjectEnumerator> children;
    HResult hr = device.enumerateChildren(object, children);
    if (failed(hr))
        return hr;
    std::vector<std::string> listed;
    for (;;) {
        std::optional<ObjectId> child;
        hr = children->next(child);
        if (failed(hr))
            return hr;
        if (!child)
            break;
        ObjectProperties properties;
        if (failed(device.readProperties(*child, properties)) || !isContainer(properties))
            continue;
        std::string name = objectName(properties);
        if (name == "." || name == "..")
            continue;
        listed.push_back(std::move(name));
    }
    names = std::move(listed);
    return kOk;
}

std::optional<std::int64_t> readModifiedTime(PortableDevice &device, const ObjectId &object,
                                             const DeviceBackend &backend)
{
    ObjectProperties properties;
    if (failed(device.readProperties(object, properties)) || !properties.dateModified)
        return std::nullopt;
    const DateValue &date = *properties.dateModified;
    if (const auto *fileTime = std::get_if<FileTimeUtc>(&date))
        return fileTimeToUnixSeconds(fileTime->ticks);
    if (const auto *oleDate = std::get_if<OleDateLocal>(&date)) {
        const std::optional<std::uint64_t> local = oleDateToFileTime(oleDate->value);
        std::uint64_t utc = 0;
        if (!local || !backend.localFileTimeToUtc(*local, utc))
            return std::nullopt;
        return fileTimeToUnixSeconds(utc);
    }
    return std::nullopt;
}

} // namespace velto::courier
