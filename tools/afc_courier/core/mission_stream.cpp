#include "core/mission_stream.h"

#include "core/afc_text.h"
#include "core/courier_cli.h"
#include "core/file_commands.h"

#include <map>
#include <vector>

namespace velto::afccourier {

namespace {

// The device's st_mtime in `info`, "-" when it gives none.
std::string modificationField(const std::map<std::string, std::string> &info)
{
    const auto mtime = info.find("st_mtime");
    if (mtime == info.end() || mtime->second.empty() ||
        mtime->second.find_first_not_of("0123456789") != std::string::npos)
        return "-";
    return mtime->second;
}

} // namespace

int missionsCommand(AfcContainer &container, Console &console, const std::string &folder)
{
    std::vector<std::string> names;
    const int status = container.readDirectory(folder, names);
    if (status != kAfcSuccess) {
        console.writeError(afcErrorLine("Failed to read directory '" + folder + "'", status));
        return kExitFailure;
    }
    std::vector<std::string> uuids;
    std::string list = "MISSIONS";
    for (const std::string &name : names) {
        if (!isUuidName(name))
            continue;
        uuids.push_back(name);
        list.append(" ").append(name);
    }
    // The whole list before the first file: a reader can show every mission at once.
    if (!console.writeOutput(list + "\n"))
        return kExitFailure;
    std::size_t streamed = 0;
    std::size_t skipped = 0;
    for (const std::string &name : uuids) {
        std::string missionFolder = folder;
        missionFolder.append("/").append(name);
        std::string path = missionFolder;
        path.append("/").append(name).append(".kmz");
        std::string bytes;
        std::string reason;
        std::map<std::string, std::string> info;
        int read = container.fileInfo(path, info);
        // The mission file's time, else its folder's: what a walk of the folders shows.
        std::map<std::string, std::string> folderInfo;
        const std::string mtime = read == kAfcSuccess ? modificationField(info)
                                  : container.fileInfo(missionFolder, folderInfo) == kAfcSuccess
                                      ? modificationField(folderInfo)
                                      : std::string("-");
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
            skip.append(mtime).append(" ").append(path).append(": ").append(reason).append("\n");
            if (!console.writeOutput(skip))
                return kExitFailure;
            ++skipped;
            continue;
        }
        std::string header = "FILE ";
        header.append(std::to_string(bytes.size())).append(" ").append(mtime).append(" ");
        header.append(path).append("\n");
        if (!console.writeOutput(header) || !console.writeOutput(bytes.data(), bytes.size()))
            return kExitFailure;
        ++streamed;
    }
    const std::string end =
        "END " + std::to_string(streamed) + " " + std::to_string(skipped) + "\n";
    return console.writeOutput(end) ? kExitSuccess : kExitFailure;
}

} // namespace velto::afccourier
