#include "core/mission_stream.h"

#include "core/afc_text.h"
#include "core/courier_cli.h"
#include "core/file_commands.h"

#include <vector>

namespace velto::afccourier {

bool isUuidName(const std::string &name)
{
    if (name.size() != 36)
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-')
                return false;
            continue;
        }
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return true;
}

int missionsCommand(AfcContainer &container, Console &console, const std::string &folder)
{
    std::vector<std::string> names;
    const int status = container.readDirectory(folder, names);
    if (status != kAfcSuccess) {
        console.writeError(afcErrorLine("Failed to read directory '" + folder + "'", status));
        return kExitFailure;
    }
    std::size_t streamed = 0;
    std::size_t skipped = 0;
    for (const std::string &name : names) {
        if (!isUuidName(name))
            continue;
        const std::string path = folder + "/" + name + "/" + name + ".kmz";
        std::string bytes;
        const int read = readWholeFile(container, path, bytes);
        if (read != kAfcSuccess) {
            const std::string reason = afcStatusText(read) + " (" + std::to_string(read) + ")";
            console.writeError("Error: Failed to read '" + path + "': " + reason + "\n");
            if (!console.writeOutput("SKIP " + path + ": " + reason + "\n"))
                return kExitFailure;
            ++skipped;
            continue;
        }
        const std::string header = "FILE " + std::to_string(bytes.size()) + " " + path + "\n";
        if (!console.writeOutput(header) || !console.writeOutput(bytes.data(), bytes.size()))
            return kExitFailure;
        ++streamed;
    }
    const std::string end =
        "END " + std::to_string(streamed) + " " + std::to_string(skipped) + "\n";
    return console.writeOutput(end) ? kExitSuccess : kExitFailure;
}

} // namespace velto::afccourier
