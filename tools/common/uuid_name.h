#pragma once

// DJI Fly names each mission's folder (and its file) after a UUID; both couriers pick the
// mission folders out of a listing by that shape.

#include <cstddef>
#include <string_view>

namespace velto::tools {

// Whether the whole name is a UUID: 8-4-4-4-12 hexadecimal digits, either case.
inline bool isUuidName(std::string_view name)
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

} // namespace velto::tools
