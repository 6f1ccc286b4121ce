#include "core/afc_text.h"

#include "common/json_text.h"
#include "core/afc_container.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace velto::afccourier {

std::string afcStatusText(int status)
{
    switch (status) {
    case kAfcInvalidArg:
        return "Invalid argument";
    case kAfcObjectNotFound:
        return "Object not found";
    case kAfcObjectIsDir:
        return "Object is a directory";
    case kAfcPermDenied:
        return "Permission denied";
    case kAfcObjectExists:
        return "Object exists";
    case kAfcNoSpaceLeft:
        return "No space left on device";
    case kAfcIoError:
        return "I/O error";
    case kAfcDirNotEmpty:
        return "Directory not empty";
    default:
        return "AFC error";
    }
}

std::string afcErrorLine(const std::string &what, int status)
{
    return "Error: " + what + ": " + afcStatusText(status) + " (" + std::to_string(status) + ")\n";
}

std::uint64_t infoNumber(const std::map<std::string, std::string> &info, const std::string &key)
{
    const auto found = info.find(key);
    if (found == info.end())
        return 0;
    std::uint64_t value = 0;
    const std::string &text = found->second;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : 0;
}

bool isDirectoryInfo(const std::map<std::string, std::string> &info)
{
    const auto found = info.find("st_ifmt");
    return found != info.end() && found->second == "S_IFDIR";
}

std::string longListingLine(const std::string &name, const std::map<std::string, std::string> &info)
{
    static constexpr std::array<const char *, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t seconds =
        static_cast<std::time_t>(infoNumber(info, "st_mtime") / 1000000000ULL);
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &seconds);
#else
    gmtime_r(&seconds, &utc);
#endif
    const bool folder = isDirectoryInfo(info);
    const std::uint64_t links = info.count("st_nlink") ? infoNumber(info, "st_nlink") : 1;
    char line[160];
    std::snprintf(line, sizeof line, "%s %3llu mobile mobile %8llu %02d %s %04d %02d:%02d:%02d ",
                  folder ? "drwxr-xr-x" : "-rw-r--r--", static_cast<unsigned long long>(links),
                  static_cast<unsigned long long>(infoNumber(info, "st_size")), utc.tm_mday,
                  kMonths[static_cast<std::size_t>(utc.tm_mon) % kMonths.size()],
                  utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return line + name;
}

namespace {

bool allDigits(const std::string &text)
{
    if (text.empty() || text.size() > 19)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

std::string jsonString(const std::string &text)
{
    std::string out = "\"";
    out += tools::jsonEscape(text);
    out += '"';
    return out;
}

} // namespace

std::string infoJson(const std::map<std::string, std::string> &info)
{
    std::string out = "{";
    bool first = true;
    for (const auto &[key, value] : info) {
        out += first ? "\n" : ",\n";
        first = false;
        out += "  " + jsonString(key) + ": " + (allDigits(value) ? value : jsonString(value));
    }
    out += first ? "}" : "\n}";
    return out;
}

} // namespace velto::afccourier
