#pragma once

// Finding objects on a device by name and path, and reading the two properties the scan
// needs. Names are compared ignoring letter case; an object's name is its original file
// name, or its object name when that is missing or empty.

#include "core/portable_device.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velto::courier {

std::string objectName(const ObjectProperties &properties);

// A folder or a storage (functional object).
bool isContainer(const ObjectProperties &properties);

// The first child of `parent`, in the device's order, whose name equals `name` ignoring
// letter case. Children whose properties cannot be read are skipped. kElementNotFound when
// there is none; an enumeration error ends the search with that error.
HResult findChildObject(PortableDevice &device, const ObjectId &parent, std::string_view name,
                        ObjectId &found);

// Looks each segment up below the previous one; the first miss fails the walk with its
// code. No segments: the start object itself.
HResult walkPath(PortableDevice &device, const ObjectId &start,
                 const std::vector<std::string> &segments, ObjectId &found);

// Walks from the device root; when that fails, from each folder or storage directly below
// the root in turn (so "Android/data" is found on whichever storage holds it, and a path
// starting with a storage's own name works too). kElementNotFound when no walk succeeds.
HResult resolveObjectPath(PortableDevice &device, const std::vector<std::string> &segments,
                          ObjectId &found);

// Names of the folders and storages directly below `object`, in the device's order,
// without "." and "..". Children whose properties cannot be read are left out.
HResult listFolderNames(PortableDevice &device, const ObjectId &object,
                        std::vector<std::string> &names);

// WPD_OBJECT_DATE_MODIFIED as whole seconds since 1970-01-01 UTC. A FILETIME is taken as
// UTC, an OLE date as local time (converted with the backend's clock). Empty when the
// property is missing, of another kind, or before 1970.
std::optional<std::int64_t> readModifiedTime(PortableDevice &device, const ObjectId &object,
                                             const DeviceBackend &backend);

} // namespace velto::courier
