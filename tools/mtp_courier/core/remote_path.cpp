/*
 * Turns command-line texts into the pieces the commands work with, and folds letter case for
 * comparing names. A remote path is normalised first and then cut at "/", so a backslash path and
 * a prefixed path end up as the same segments. Case folding decodes UTF-8 into code points, lowers
 * each one and encodes it again, passing invalid bytes through. The functions keep no state of
 * their own, though towlower follows the C locale of the process.
 */
#include "core/remote_path.h"

#include <array>
#include <cwctype>

namespace velto::courier {

// Separators are unified before the prefix test, so "\sdcard\DCIM" also becomes "DCIM". The
// prefixes end in "/", so "/sdcard" without one loses just its first slash and stays "sdcard".
std::string normalizeRemotePath(std::string_view path)
{
    std::string text(path);
    for (char &c : text) {
        if (c == '\\')
            c = '/';
    }
    // Order matters: "/" alone must be tried last.
    static constexpr std::array<std::string_view, 7> prefixes = {
        "/sdcard/",    "sdcard/", "/storage/emulated/0/", "storage/emulated/0/", "/mnt/sdcard/",
        "mnt/sdcard/", "/"};
    for (std::string_view prefix : prefixes) {
        if (std::string_view(text).starts_with(prefix))
            return text.substr(prefix.size());
    }
    return text;
}

std::vector<std::string> splitRemotePath(std::string_view path)
{
    std::vector<std::string> segments;
    const std::string normalised = normalizeRemotePath(path);
    std::size_t start = 0;
    // The loop may run once with start equal to the size; that pass finds an empty segment and
    // drops it. "a//b/" therefore gives "a" and "b", and an empty path gives no segments.
    while (start <= normalised.size()) {
        std::size_t end = normalised.find('/', start);
        if (end == std::string::npos)
            end = normalised.size();
        if (end > start)
            segments.push_back(normalised.substr(start, end - start));
        start = end + 1;
    }
    return segments;
}

std::vector<std::string> splitList(std::string_view packed)
{
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= packed.size()) {
        std::size_t end = packed.find(';', start);
        if (end == std::string_view::npos)
            end = packed.size();
        if (end > start)
            items.emplace_back(packed.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

std::string deviceIdFromPath(std::string_view devicePath)
{
    static constexpr std::string_view marker = R"(\\?\)";
    if (devicePath.size() >= 4) {
        const std::size_t at = devicePath.find(marker);
        if (at != std::string_view::npos)
            return std::string(devicePath.substr(at));
    }
    return std::string(devicePath);
}

namespace {

// Decodes one UTF-8 sequence at `pos`; returns its length, or 0 when it is not valid.
std::size_t decodeUtf8(std::string_view text, std::size_t pos, char32_t &codePoint)
{
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[pos + i]);
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    // Checked before the continuation bytes are read, so a sequence cut off at the end of the text
    // is never read past its end.
    if (pos + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 84 starts with 3 and becomes (3 << 6) | 4 = C4.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Indexed by sequence length, this holds the smallest value that needs that many bytes. C0 80
    // decodes to 0, below 0x80, and is refused as overlong; surrogates and values above 10FFFF are
    // refused too.
    static constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
    if (value < smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

// Expects a valid code point, as decodeUtf8() and lowerCodePoint() supply. E4 becomes C3 A4: the
// top bits go into the lead byte, the low six into the next.
void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// ASCII is lowered by hand, so those letters fold the same way in any C locale.
char32_t lowerCodePoint(char32_t cp)
{
    if (cp < 0x80)
        return (cp >= 'A' && cp <= 'Z') ? cp + ('a' - 'A') : cp;
    // Windows' wchar_t holds one UTF-16 unit: characters outside the basic plane are
    // compared as they are there too.
    if (cp > 0xFFFF)
        return cp;
    const auto lowered = static_cast<char32_t>(std::towlower(static_cast<std::wint_t>(cp)));
    // A lower-case form must stay a valid character of the same plane.
    if (lowered == 0 || lowered > 0xFFFF || (lowered >= 0xD800 && lowered <= 0xDFFF))
        return cp;
    return lowered;
}

} // namespace

std::string lowerText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        const std::size_t length = decodeUtf8(text, pos, cp);
        // Skipping a single byte lets decoding pick up again at the next valid sequence.
        if (length == 0) {
            out += text[pos];
            ++pos;
            continue;
        }
        appendUtf8(out, lowerCodePoint(cp));
        pos += length;
    }
    return out;
}

// Both sides are folded but not normalised: an accented letter stored as one code point differs
// from the same letter stored as a base letter plus a combining mark.
bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return lowerText(a) == lowerText(b);
}

} // namespace velto::courier
