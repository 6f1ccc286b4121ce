#include "core/file_commands.h"

#include "core/afc_text.h"
#include "core/courier_cli.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace velto::afccourier {

namespace {

constexpr std::uint32_t kChunk = 64 * 1024;

int fail(Console &console, const std::string &what, int status)
{
    console.writeError(afcErrorLine(what, status));
    return kExitFailure;
}

std::string joinPath(const std::string &folder, const std::string &name)
{
    if (folder.empty() || folder == ".")
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace

std::string baseName(const std::string &path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && (trimmed.back() == '/' || trimmed.back() == '\\'))
        trimmed.pop_back();
    const std::size_t cut = trimmed.find_last_of("/\\");
    return cut == std::string::npos ? trimmed : trimmed.substr(cut + 1);
}

int listCommand(AfcContainer &container, Console &console, const std::string &path, bool longForm)
{
    std::vector<std::string> names;
    const int status = container.readDirectory(path, names);
    if (status != kAfcSuccess)
        return fail(console, "Failed to read directory '" + path + "'", status);
    std::string out;
    if (longForm)
        out += "total " + std::to_string(names.size()) + "\n";
    for (const std::string &name : names) {
        if (!longForm) {
            out += name + "\n";
            continue;
        }
        std::map<std::string, std::string> info;
        // An entry that vanished between the listing and its info is left out, as a
        // listing taken a moment later would.
        if (container.fileInfo(joinPath(path, name), info) != kAfcSuccess)
            continue;
        out += longListingLine(name, info) + "\n";
    }
    return console.writeOutput(out) ? kExitSuccess : kExitFailure;
}

int infoCommand(AfcContainer &container, Console &console, const std::string &path)
{
    std::map<std::string, std::string> info;
    const int status = container.fileInfo(path, info);
    if (status != kAfcSuccess)
        return fail(console, "Failed to get info for '" + path + "'", status);
    const std::string out = "File information for '" + path + "':\n" + infoJson(info) + "\n";
    return console.writeOutput(out) ? kExitSuccess : kExitFailure;
}

int mkdirCommand(AfcContainer &container, Console &console, const std::string &path)
{
    std::map<std::string, std::string> info;
    // AFC creates an existing folder without complaint; afcclient's callers expect to
    // hear that it was there already.
    if (container.fileInfo(path, info) == kAfcSuccess)
        return fail(console, "Failed to create directory '" + path + "'", kAfcObjectExists);
    const int status = container.makeDirectory(path);
    if (status != kAfcSuccess)
        return fail(console, "Failed to create directory '" + path + "'", status);
    return kExitSuccess;
}

int readWholeFile(AfcContainer &container, const std::string &path, std::string &bytes)
{
    std::map<std::string, std::string> info;
    int status = container.fileInfo(path, info);
    if (status != kAfcSuccess)
        return status;
    if (isDirectoryInfo(info))
        return kAfcObjectIsDir;
    std::unique_ptr<RemoteFile> file;
    status = container.openForReading(path, file);
    if (status != kAfcSuccess)
        return status;
    bytes.clear();
    std::vector<char> buffer(kChunk);
    for (;;) {
        std::uint32_t got = 0;
        status = file->read(buffer.data(), kChunk, got);
        if (status != kAfcSuccess)
            return status;
        if (got == 0)
            break;
        bytes.append(buffer.data(), got);
    }
    return file->close();
}

int getCommand(AfcContainer &container, Console &console, const std::string &remotePath,
               const std::string &localPath)
{
    std::string bytes;
    const int status = readWholeFile(container, remotePath, bytes);
    if (status != kAfcSuccess)
        return fail(console, "Failed to get '" + remotePath + "'", status);
    std::filesystem::path target = std::filesystem::u8path(localPath);
    std::error_code ignored;
    if (std::filesystem::is_directory(target, ignored))
        target /= std::filesystem::u8path(baseName(remotePath));
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        std::filesystem::remove(target, ignored);
        console.writeError("Error: Failed to write local file '" + localPath + "'\n");
        return kExitFailure;
    }
    return kExitSuccess;
}

int putCommand(AfcContainer &container, Console &console, const std::string &localPath,
               const std::string &remotePath)
{
    std::ifstream in(std::filesystem::u8path(localPath), std::ios::binary);
    if (!in) {
        console.writeError("Error: Failed to open local file '" + localPath +
                           "': No such file or directory (2)\n");
        return kExitFailure;
    }
    std::string target = remotePath;
    std::map<std::string, std::string> info;
    if (container.fileInfo(remotePath, info) == kAfcSuccess && isDirectoryInfo(info))
        target = joinPath(remotePath, baseName(localPath));

    std::unique_ptr<RemoteFile> file;
    int status = container.openForWriting(target, file);
    if (status != kAfcSuccess)
        return fail(console, "Failed to open file '" + target + "'", status);
    std::vector<char> buffer(kChunk);
    while (in) {
        in.read(buffer.data(), kChunk);
        const auto count = static_cast<std::uint32_t>(in.gcount());
        std::uint32_t done = 0;
        while (done < count) {
            std::uint32_t written = 0;
            status = file->write(buffer.data() + done, count - done, written);
            if (status == kAfcSuccess && written == 0)
                status = kAfcIoError;
            if (status != kAfcSuccess)
                return fail(console, "Failed to write to '" + target + "'", status);
            done += written;
        }
    }
    if (in.bad())
        return fail(console, "Failed to read local file '" + localPath + "'", kAfcIoError);
    status = file->close();
    if (status != kAfcSuccess)
        return fail(console, "Failed to write to '" + target + "'", status);
    return kExitSuccess;
}

int removeCommand(AfcContainer &container, Console &console, const std::string &path)
{
    const int status = container.removePath(path);
    if (status != kAfcSuccess)
        return fail(console, "Failed to remove '" + path + "'", status);
    return kExitSuccess;
}

int renameCommand(AfcContainer &container, Console &console, const std::string &from,
                  const std::string &to)
{
    const int status = container.renamePath(from, to);
    if (status != kAfcSuccess)
        return fail(console, "Failed to rename '" + from + "' -> '" + to + "'", status);
    return kExitSuccess;
}

} // namespace velto::afccourier
