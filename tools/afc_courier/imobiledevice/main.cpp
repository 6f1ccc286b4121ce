// afc_courier on Linux: the command logic over libimobiledevice.

#include "common/posix_output.h"
#include "core/console.h"
#include "core/courier_cli.h"
#include "imobiledevice/imobiledevice_backend.h"

#include <string>
#include <unistd.h>
#include <vector>

namespace {

class PosixConsole : public velto::afccourier::Console {
public:
    bool writeOutput(const char *data, std::size_t size) override
    {
        return velto::tools::writeAll(STDOUT_FILENO, data, size);
    }
    void writeError(std::string_view text) override
    {
        velto::tools::writeAll(STDERR_FILENO, text.data(), text.size());
    }
};

} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    PosixConsole console;
    velto::afccourier::ImobiledeviceBackend backend;
    return velto::afccourier::runCourier(arguments, backend, console);
}
