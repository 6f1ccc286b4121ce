// pty_shuttle: types a prepared list of commands into an interactive AFC client running
// inside a pseudo console and copies everything the client prints to standard output.

#include "pseudo_console.h"
#include "shuttle_command.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

// Unbuffered in effect: every chunk reaches the caller as soon as the client printed it.
void writeToStandardOutput(std::string_view chunk)
{
    std::fwrite(chunk.data(), 1, chunk.size(), stdout);
    std::fflush(stdout);
}

int run(int argc, const velto::pty::NativeChar *const *argv)
{
    using namespace velto::pty;
    const auto arguments = parseArguments(argc, argv);
    if (!arguments) {
        for (const std::string_view line : kUsageLines)
            reportError(line);
        return kUsageStatus;
    }
    const auto commands = readCommandsFile(arguments->commandsFile);
    if (!commands) {
        reportError(kEmptyCommandsMessage);
        return kFailureStatus;
    }
#ifdef _WIN32
    // The relayed bytes carry their own line ends; the C runtime must not add to them.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    return runInPseudoConsole(*arguments, buildTypedText(*commands), writeToStandardOutput);
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t **argv)
{
    return run(argc, argv);
}
#else
int main(int argc, char **argv)
{
    return run(argc, argv);
}
#endif
