#pragma once

// JSON string contents for the tools' answers, which callers parse as JSON.

#include <string>
#include <string_view>

namespace velto::tools {

// Escapes backslash, double quote, line feed, carriage return and tab as "\\", "\"", "\n",
// "\r", "\t", and every other control character as "\u00XX"; every other byte (UTF-8
// sequences included) is kept as it is. No surrounding quotes.
inline std::string jsonEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // JSON allows no raw control character in a string: a device name holding one
            // would make the whole answer unreadable.
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                out += kHex[static_cast<unsigned char>(c) & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out;
}

} // namespace velto::tools
