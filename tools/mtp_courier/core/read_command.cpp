/*
 * Copies one device file to the console output chunk by chunk: the path is resolved to an object
 * id, folders and storages are refused, and the object's resource is read until it reports zero
 * bytes. Binary mode is set before the first write, because text mode on Windows would alter line
 * ends.
 */
#include "core/read_command.h"

#include "core/device_session.h"
#include "core/object_lookup.h"
#include "core/remote_path.h"

#include <vector>

namespace velto::courier {

namespace {
constexpr std::uint32_t kDefaultChunk = 65536;
constexpr std::uint32_t kLargestReadChunk = 1048575;
} // namespace

// An out-of-range preference is replaced, not clamped: 1,048,575 is kept, while 0 and 1,048,576
// both give 65,536.
std::uint32_t readChunkSize(std::uint32_t preferred)
{
    return (preferred >= 1 && preferred <= kLargestReadChunk) ? preferred : kDefaultChunk;
}

HResult readCommand(DeviceBackend &backend, Console &console, std::string_view devicePath,
                    std::string_view remotePath)
{
    std::unique_ptr<PortableDevice> device;
    HResult hr = openDevice(backend, devicePath, device);
    if (failed(hr))
        return hr;

    ObjectId object;
    hr = resolveObjectPath(*device, splitRemotePath(remotePath), object);
    if (failed(hr))
        return hr;

    // Unreadable properties do not stop the read: the resource itself decides.
    ObjectProperties properties;
    if (!failed(device->readProperties(object, properties)) && isContainer(properties))
        return kInvalidArgument;

    std::unique_ptr<ReadStream> stream;
    std::uint32_t preferred = 0;
    hr = device->openDefaultResource(object, stream, preferred);
    if (failed(hr))
        return hr;

    console.setOutputBinary();
    std::vector<char> buffer(readChunkSize(preferred));
    for (;;) {
        std::uint32_t got = 0;
        hr = stream->read(buffer.data(), static_cast<std::uint32_t>(buffer.size()), got);
        if (failed(hr))
            return hr;
        // A short chunk is not the end, so the loop goes on until a read returns nothing.
        if (got == 0)
            break;
        if (!console.writeOutput(buffer.data(), got))
            return kFail;
    }
    return console.flushOutput() ? kOk : kFail;
}

} // namespace velto::courier
