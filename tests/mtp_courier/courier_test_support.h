#pragma once

// Running the courier's command logic over the in-memory device.

#include "core/console.h"
#include "core/courier_cli.h"
#include "fake/fake_portable_device.h"

#include <string>
#include <vector>

namespace velto::courier::test {

// Two missions the scan tests put on the fake phone.
inline constexpr const char *kUuidA = "0b3f6a4e-9c1d-4f7e-8a2b-5d6c7e8f9a0b";
inline constexpr const char *kUuidB = "A1B2C3D4-E5F6-4789-ABCD-EF0123456789";

class CapturingConsole : public Console {
public:
    std::string out;
    std::string err;
    bool binary = false;
    bool refuseOutput = false;

    void setOutputBinary() override { binary = true; }
    bool writeOutput(const char *data, std::size_t size) override
    {
        if (refuseOutput)
            return false;
        out.append(data, size);
        return true;
    }
    bool flushOutput() override { return !refuseOutput; }
    void writeError(std::string_view text) override { err.append(text); }
};

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
    bool binary = false;
};

inline RunResult runWith(fake::FakeDeviceBackend &backend, const std::vector<std::string> &args)
{
    CapturingConsole console;
    RunResult result;
    result.status = runCourier(args, backend, console);
    result.out = console.out;
    result.err = console.err;
    result.binary = console.binary;
    return result;
}

inline const std::string kUsage =
    "usage:\n"
    "  mtp_courier <device_path> <remote_path> <local_path>\n"
    "  mtp_courier read <device_path> <remote_path>\n"
    "  mtp_courier scan <device_path> <packages> <waypoint_folders> <candidate_roots>\n"
    "  mtp_courier scan-with-files <device_path> <packages> <waypoint_folders> "
    "<candidate_roots>\n"
    "  mtp_courier devices\n";

} // namespace velto::courier::test
