#include "core/hresult.h"

#include <cstdio>

namespace velto::courier {

std::string hexCode(HResult code)
{
    char text[16];
    std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(static_cast<std::uint32_t>(code)));
    return text;
}

} // namespace velto::courier
