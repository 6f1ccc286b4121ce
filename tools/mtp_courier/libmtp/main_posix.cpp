// mtp_courier on Linux: the command logic over libmtp.

#include "common/posix_output.h"
#include "core/console.h"
#include "core/courier_cli.h"
#include "libmtp/libmtp_backend.h"

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// libmtp prints device notes on standard output; the courier's standard output must carry
// nothing but file bytes or JSON. So the real standard output is kept aside for the
// courier and descriptor 1 is pointed at standard error for everybody else.
class PosixConsole : public velto::courier::Console {
public:
    PosixConsole()
    {
        m_out = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
        if (m_out >= 0)
            dup2(STDERR_FILENO, STDOUT_FILENO);
    }

    void setOutputBinary() override {}

    bool writeOutput(const char *data, std::size_t size) override
    {
        return velto::tools::writeAll(m_out, data, size);
    }

    bool flushOutput() override { return m_out >= 0; }

    void writeError(std::string_view text) override
    {
        velto::tools::writeAll(STDERR_FILENO, text.data(), text.size());
    }

private:
    int m_out = -1;
};

} // namespace

int main(int argc, char **argv)
{
    // Arguments arrive as UTF-8 on Linux and go to the command logic unchanged.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    PosixConsole console;
    velto::courier::LibmtpBackend backend;
    return velto::courier::runCourier(arguments, backend, console);
}
