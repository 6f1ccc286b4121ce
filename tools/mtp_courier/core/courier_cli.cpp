#include "core/courier_cli.h"

#include "core/mission_json.h"
#include "core/mission_scan.h"
#include "core/overwrite_command.h"
#include "core/read_command.h"
#include "core/remote_path.h"
#include "core/scan_files_command.h"

#include <cstdio>
#include <exception>
#include <new>

namespace velto::courier {

namespace {

enum class Command { usage, read, overwrite, scan, scanWithFiles, devices };

Command commandFor(const std::vector<std::string> &arguments)
{
    if (arguments.size() == 3)
        return equalsIgnoringCase(arguments[0], "read") ? Command::read : Command::overwrite;
    if (arguments.size() == 5 && equalsIgnoringCase(arguments[0], "scan"))
        return Command::scan;
    if (arguments.size() == 5 && equalsIgnoringCase(arguments[0], "scan-with-files"))
        return Command::scanWithFiles;
    if (arguments.size() == 1 && equalsIgnoringCase(arguments[0], "devices"))
        return Command::devices;
    return Command::usage;
}

// The command's result code; a failure to allocate or any other escaping exception is a
// failure of the command, never a crash without a message.
template <typename Run> HResult guarded(Run &&run)
{
    try {
        return run();
    } catch (const std::bad_alloc &) {
        return kOutOfMemory;
    } catch (const std::exception &) {
        return kFail;
    }
}

int report(Console &console, std::string_view what, HResult hr)
{
    if (!failed(hr))
        return kExitSuccess;
    console.writeError(std::string(what) + " failed: 0x" + hexCode(hr) + "\n");
    if (hr == kDeviceBusy)
        console.writeError(deviceBusyHint());
    return kExitFailure;
}

std::string hex4(std::uint16_t value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(value));
    return text;
}

HResult devicesCommand(DeviceBackend &backend, Console &console)
{
    std::vector<AttachedDevice> devices;
    const HResult hr = backend.listDevices(devices);
    if (failed(hr))
        return hr;
    const std::string json = devicesToJson(devices);
    console.setOutputBinary();
    if (!console.writeOutput(json.data(), json.size()) || !console.flushOutput())
        return kFail;
    return kOk;
}

} // namespace

std::string_view usageText()
{
    return "usage:\n"
           "  mtp_courier <device_path> <remote_path> <local_path>\n"
           "  mtp_courier read <device_path> <remote_path>\n"
           "  mtp_courier scan <device_path> <packages> <waypoint_folders> <candidate_roots>\n"
           "  mtp_courier scan-with-files <device_path> <packages> <waypoint_folders> "
           "<candidate_roots>\n"
           "  mtp_courier devices\n";
}

std::string_view deviceBusyHint()
{
    return "The phone is in use by another program (the file manager through GVFS, or KDE's "
           "kiod): close its view of the phone (gio mount -u mtp://<phone>/, or unplug and "
           "replug the cable) and try again.\n";
}

std::string devicesToJson(const std::vector<AttachedDevice> &devices)
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on chains of "+".
    std::string out = "[";
    const auto text = [&out](std::string_view name, std::string_view value) {
        out += '"';
        out += name;
        out += "\":\"";
        out += jsonEscape(value);
        out += "\",";
    };
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const AttachedDevice &device = devices[i];
        if (i > 0)
            out += ',';
        out += '{';
        text("location", device.location);
        text("vendorId", hex4(device.vendorId));
        text("productId", hex4(device.productId));
        text("vendor", device.vendor);
        text("product", device.product);
        text("serial", device.serial);
        text("friendlyName", device.friendlyName);
        out += "\"storages\":[";
        for (std::size_t s = 0; s < device.storages.size(); ++s) {
            if (s > 0)
                out += ',';
            out += '"';
            out += jsonEscape(device.storages[s]);
            out += '"';
        }
        out += "],\"opened\":";
        out += device.opened ? "true" : "false";
        out += '}';
    }
    out += "]\n";
    return out;
}

int runCourier(const std::vector<std::string> &arguments, DeviceBackend &backend, Console &console)
{
    const Command command = commandFor(arguments);
    if (command == Command::usage) {
        console.writeError(usageText());
        return kExitUsage;
    }

    const HResult init = backend.initialize();
    if (failed(init)) {
        console.writeError("CoInitializeEx failed: 0x" + hexCode(init) + "\n");
        return kExitFailure;
    }

    int status = kExitFailure;
    switch (command) {
    case Command::read:
        status = report(console, "read", guarded([&] {
                            return readCommand(backend, console, arguments[1], arguments[2]);
                        }));
        break;
    case Command::overwrite:
        status = report(console, "overwrite", guarded([&] {
                            return overwrite(backend, arguments[0], arguments[1], arguments[2]);
                        }));
        break;
    case Command::scan:
    case Command::scanWithFiles: {
        // The scans have no message of their own: the caller falls back on any failure.
        const auto scan = command == Command::scan ? scanCommand : scanWithFilesCommand;
        status = failed(guarded([&] {
            return scan(backend, console, arguments[1], arguments[2], arguments[3], arguments[4]);
        }))
                     ? kExitFailure
                     : kExitSuccess;
        break;
    }
    case Command::devices:
        status =
            report(console, "devices", guarded([&] { return devicesCommand(backend, console); }));
        break;
    case Command::usage:
        break;
    }
    backend.uninitialize();
    return status;
}

} // namespace velto::courier
