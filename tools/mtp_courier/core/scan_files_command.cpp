/*
 * Opens the device once, scans it, sends the JSON listing, then sends the found files over the
 * same connection. Each file is read completely into memory before its first output byte, so a
 * read failure becomes a one-line frame instead of a body that breaks off. An unreadable or too
 * large file does not end the run; refused output does, and "velto-end" is then not written.
 */
#include "core/scan_files_command.h"

#include "core/device_session.h"
#include "core/mission_json.h"
#include "core/read_command.h"

#include <set>
#include <string>

namespace velto::courier {

namespace {

enum class FileRead { whole, large, unreadable };

// The whole file into `bytes`, or why not. Reading stops as soon as it passes the limit.
FileRead readWholeFile(PortableDevice &device, const ObjectId &file, std::uint64_t maxFileBytes,
                       std::string &bytes, std::uint64_t &size)
{
    bytes.clear();
    ObjectProperties properties;
    // A failed property read or a missing size decides nothing: the bytes are then counted while
    // reading. A reported size above the limit saves opening the stream at all.
    if (!failed(device.readProperties(file, properties)) && properties.size &&
        *properties.size > maxFileBytes) {
        size = *properties.size;
        return FileRead::large;
    }
    std::unique_ptr<ReadStream> stream;
    std::uint32_t preferred = 0;
    if (failed(device.openDefaultResource(file, stream, preferred)))
        return FileRead::unreadable;
    // A preferred size of 0 becomes 64 KiB here, so the buffer is never empty and a read of 0
    // bytes can only mean the end.
    std::vector<char> buffer(readChunkSize(preferred));
    for (;;) {
        std::uint32_t got = 0;
        if (failed(stream->read(buffer.data(), static_cast<std::uint32_t>(buffer.size()), got)))
            return FileRead::unreadable;
        if (got == 0)
            break;
        bytes.append(buffer.data(), got);
        // A file of exactly the limit is still whole. With a limit of 10 and reads of 4 bytes, the
        // third read makes 12 and stops the loop; without a reported size, 12 is the size given.
        if (bytes.size() > maxFileBytes) {
            size = properties.size.value_or(bytes.size());
            bytes.clear();
            return FileRead::large;
        }
    }
    // The counted bytes, not the reported size: the header must announce exactly what follows it.
    size = bytes.size();
    return FileRead::whole;
}

bool writeText(Console &console, const std::string &text)
{
    return console.writeOutput(text.data(), text.size());
}

} // namespace

bool streamMissionFiles(PortableDevice &device, Console &console,
                        const std::vector<MissionRecord> &records, std::uint64_t maxFileBytes)
{
    std::set<std::string> sent;
    std::string bytes;
    for (const MissionRecord &record : records) {
        // The reader takes a UUID once; a device listing a folder twice has one file.
        if (!sent.insert(record.uuid).second)
            continue;
        std::uint64_t size = 0;
        switch (readWholeFile(device, record.missionFileId, maxFileBytes, bytes, size)) {
        case FileRead::unreadable:
            if (!writeText(console, "velto-unreadable " + record.uuid + "\n"))
                return false;
            break;
        case FileRead::large:
            if (!writeText(console,
                           "velto-large " + record.uuid + " " + std::to_string(size) + "\n"))
                return false;
            break;
        case FileRead::whole:
            if (!writeText(console,
                           "velto-file " + record.uuid + " " + std::to_string(size) + "\n") ||
                !console.writeOutput(bytes.data(), bytes.size()) ||
                !writeText(console, "\nvelto-eof " + record.uuid + "\n"))
                return false;
            break;
        }
    }
    return writeText(console, "velto-end\n");
}

HResult scanWithFilesCommand(DeviceBackend &backend, Console &console, std::string_view devicePath,
                             std::string_view packages, std::string_view waypointFolders,
                             std::string_view candidateRoots)
{
    std::unique_ptr<PortableDevice> device;
    const HResult hr = openDevice(backend, devicePath, device);
    if (failed(hr))
        return hr;
    const std::vector<MissionRecord> records =
        scanMissions(*device, backend, buildScanRoots(packages, waypointFolders, candidateRoots));
    // Has to precede the first write: text mode on Windows would turn each "\n" into two bytes,
    // and the announced sizes would no longer fit.
    console.setOutputBinary();
    const std::string json = missionsToJson(records);
    // The listing goes out at once: the caller shows it while the files follow.
    if (!writeText(console, json) || !console.flushOutput())
        return kFail;
    if (!streamMissionFiles(*device, console, records) || !console.flushOutput())
        return kFail;
    return kOk;
}

} // namespace velto::courier
