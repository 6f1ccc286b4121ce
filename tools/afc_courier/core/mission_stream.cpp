#include "core/mission_stream.h"

#include "core/afc_text.h"
#include "core/courier_cli.h"
#include "core/file_commands.h"

#include <map>
#include <vector>

namespace velto::afccourier {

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
        std::string path = folder;
        path.append("/").append(name).append("/").append(name).append(".kmz");
        std::string bytes;
        std::string reason;
        std::map<std::string, std::string> info;
        int read = container.fileInfo(path, info);
        const std::uint64_t size = read == kAfcSuccess ? infoNumber(info, "st_size") : 0;
        if (size > kMaxMissionFileBytes)
            reason = "larger than any mission (" + std::to_string(size) + " bytes)";
        else if (read == kAfcSuccess)
            read = readWholeFile(container, path, bytes);
        if (reason.empty() && read != kAfcSuccess)
            reason = afcStatusText(read) + " (" + std::to_string(read) + ")";
        if (!reason.empty()) {
            std::string error = "Error: Failed to read '";
            error.append(path).append("': ").append(reason).append("\n");
            console.writeError(error);
            std::string skip = "SKIP ";
            skip.append(path).append(": ").append(reason).append("\n");
            if (!console.writeOutput(skip))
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
