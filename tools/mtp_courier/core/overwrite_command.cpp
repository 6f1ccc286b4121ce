/*
 * Replaces a file on the device in a fixed order: open the device, split off the target name,
 * resolve the parent folder, open and size the local file, delete the old object, create the new
 * one. Every step before the delete leaves the device's contents as they were, so new checks
 * belong ahead of it. LocalUpload carries the open stream and its size from openLocalFile() to
 * createFileObject(), which announces that size and then streams the bytes.
 */
#include "core/overwrite_command.h"

#include "core/device_session.h"
#include "core/object_lookup.h"
#include "core/remote_path.h"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace velto::courier {

namespace {

constexpr std::uint32_t kDefaultChunk = 65536;

// Going through char8_t makes the path constructor read the text as UTF-8; a plain char string
// would be read in the platform's narrow encoding, which on Windows is usually a code page.
std::filesystem::path pathFromUtf8(const std::string &text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

} // namespace

HResult openLocalFile(const std::string &localPath, LocalUpload &upload)
{
    const std::filesystem::path path = pathFromUtf8(localPath);
    std::error_code error;
    // The error_code overload returns false on a failed lookup instead of throwing, so a missing
    // file and a directory both end here.
    if (!std::filesystem::is_regular_file(path, error))
        return kFileNotFound;
    upload.stream.open(path, std::ios::binary);
    if (!upload.stream.is_open())
        return kFileNotFound;
    // The size is the offset of the end. Seeking back is essential, as createFileObject() reads
    // from the current position; tellg() gives -1 on failure.
    upload.stream.seekg(0, std::ios::end);
    const std::streamoff end = upload.stream.tellg();
    upload.stream.seekg(0, std::ios::beg);
    if (end < 0 || !upload.stream)
        return kFileNotFound;
    upload.size = static_cast<std::uint64_t>(end);
    return kOk;
}

HResult createFileObject(PortableDevice &device, const ObjectId &parentId,
                         const std::string &targetName, LocalUpload &upload)
{
    NewObjectProperties properties;
    properties.parentId = parentId;
    properties.size = upload.size;
    // The remote name, not the local file's: the mission keeps its file name.
    properties.name = targetName;
    properties.originalFileName = targetName;
    properties.contentType = ContentType::genericFile;

    std::unique_ptr<WriteStream> stream;
    std::uint32_t preferred = 0;
    HResult hr = device.createObjectWithData(properties, stream, preferred);
    if (failed(hr))
        return hr;

    std::vector<char> buffer(preferred != 0 ? preferred : kDefaultChunk);
    // Never more than the size announced to the device, should the file grow meanwhile.
    std::uint64_t remaining = upload.size;
    // With 150,000 bytes and 65,536-byte chunks the reads ask for 65,536, 65,536 and 18,928 bytes.
    // An empty file skips the loop and goes straight to commit().
    while (remaining > 0) {
        const auto wanted =
            static_cast<std::streamsize>(std::min<std::uint64_t>(buffer.size(), remaining));
        upload.stream.read(buffer.data(), wanted);
        const std::streamsize got = upload.stream.gcount();
        if (got <= 0)
            break;
        std::uint32_t written = 0;
        hr = stream->write(buffer.data(), static_cast<std::uint32_t>(got), written);
        if (failed(hr))
            return hr;
        if (written < static_cast<std::uint32_t>(got))
            return kFail;
        remaining -= static_cast<std::uint64_t>(got);
    }
    return stream->commit();
}

HResult overwrite(DeviceBackend &backend, std::string_view devicePath, std::string_view remotePath,
                  const std::string &localPath)
{
    std::unique_ptr<PortableDevice> device;
    HResult hr = openDevice(backend, devicePath, device);
    if (failed(hr))
        return hr;

    // "/sdcard/DCIM/a.txt" gives the parent segments {"DCIM"} and the target "a.txt". A bare
    // prefix such as "/sdcard/" leaves no segments and so no name to write.
    std::vector<std::string> segments = splitRemotePath(remotePath);
    if (segments.empty())
        return kInvalidArgument;
    const std::string targetName = segments.back();
    segments.pop_back();

    ObjectId parent;
    hr = resolveObjectPath(*device, segments, parent);
    if (failed(hr))
        return hr;

    // Opened before the old file is deleted, so an unreadable local file cannot cost the
    // device its copy.
    LocalUpload upload;
    hr = openLocalFile(localPath, upload);
    if (failed(hr))
        return hr;

    // Any failure of this lookup counts as "no old file".
    ObjectId existing;
    if (!failed(findChildObject(*device, parent, targetName, existing))) {
        // The lookup ignores letter case, so writing "notes.txt" deletes an existing "Notes.TXT",
        // and the new object takes the spelling from remotePath.
        hr = device->deleteObject(existing);
        if (failed(hr))
            return hr;
    }
    return createFileObject(*device, parent, targetName, upload);
}

} // namespace velto::courier
