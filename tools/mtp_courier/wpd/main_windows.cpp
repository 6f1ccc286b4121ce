// mtp_courier on Windows: the command logic over Windows Portable Devices. The command line
// arrives as UTF-16 (wmain, linked with -municode under MinGW).

#include "core/console.h"
#include "core/courier_cli.h"
#include "wpd/wpd_backend.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>
#include <vector>

namespace {

class WindowsConsole : public velto::courier::Console {
public:
    // The scan's JSON goes out in text mode; the read command switches to binary first.
    void setOutputBinary() override
    {
        std::fflush(stdout);
        _setmode(_fileno(stdout), _O_BINARY);
    }

    bool writeOutput(const char *data, std::size_t size) override
    {
        return std::fwrite(data, 1, size, stdout) == size;
    }

    bool flushOutput() override { return std::fflush(stdout) == 0; }

    // Standard error takes wide text.
    void writeError(std::string_view text) override
    {
        std::wstring wide;
        if (velto::courier::toWide(std::string(text), wide))
            std::fputws(wide.c_str(), stderr);
        std::fflush(stderr);
    }
};

} // namespace

int wmain(int argc, wchar_t **argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        std::string argument;
        // An argument that is not valid UTF-16 cannot name a device or file.
        if (!velto::courier::toUtf8(argv[i], argument))
            argument.clear();
        arguments.push_back(std::move(argument));
    }
    WindowsConsole console;
    velto::courier::WpdBackend backend;
    return velto::courier::runCourier(arguments, backend, console);
}
