// afc_courier on Linux: the command logic over libimobiledevice.

#include "core/console.h"
#include "core/courier_cli.h"
#include "imobiledevice/imobiledevice_backend.h"

#include <cerrno>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class PosixConsole : public velto::afccourier::Console {
public:
    bool writeOutput(const char *data, std::size_t size) override
    {
        return writeAll(STDOUT_FILENO, data, size);
    }
    void writeError(std::string_view text) override
    {
        writeAll(STDERR_FILENO, text.data(), text.size());
    }

private:
    static bool writeAll(int fd, const char *data, std::size_t size)
    {
        while (size > 0) {
            const ssize_t written = ::write(fd, data, size);
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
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
