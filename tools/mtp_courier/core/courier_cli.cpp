#include "core/courier_cli.h"

#include "core/mission_scan.h"
#include "core/overwrite_command.h"
#include "core/read_command.h"
#include "core/remote_path.h"

#include <exception>
#include <new>

namespace velto::courier {

namespace {

enum class Command { usage, read, overwrite, scan };

Command commandFor(const std::vector<std::string> &arguments)
{
    if (arguments.size() == 3)
        return equalsIgnoringCase(arguments[0], "read") ? Command::read : Command::overwrite;
    if (arguments.size() == 5 && equalsIgnoringCase(arguments[0], "scan"))
        return Command::scan;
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
    return kExitFailure;
}

} // namespace

std::string_view usageText()
{
    return "usage:\n"
           "  mtp_courier <device_path> <remote_path> <local_path>\n"
           "  mtp_courier read <device_path> <remote_path>\n"
           "  mtp_courier scan <device_path> <packages> <waypoint_folders> <candidate_roots>\n";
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
        // The scan has no message of its own: the caller falls back on any failure.
        status = failed(guarded([&] {
            return scanCommand(backend, console, arguments[1], arguments[2], arguments[3],
                               arguments[4]);
        }))
                     ? kExitFailure
                     : kExitSuccess;
        break;
    case Command::usage:
        break;
    }
    backend.uninitialize();
    return status;
}

} // namespace velto::courier
