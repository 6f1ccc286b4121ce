#pragma once

// The courier's standard streams. Standard output carries only the read command's bytes or
// the scan's JSON; standard error carries the usage text and the failure messages.

#include <cstddef>
#include <string_view>

namespace velto::courier {

class Console {
public:
    virtual ~Console() = default;

    // Standard output stops translating line ends (Windows text mode) from here on.
    virtual void setOutputBinary() = 0;
    virtual bool writeOutput(const char *data, std::size_t size) = 0;
    virtual bool flushOutput() = 0;
    // UTF-8 text for standard error (written as wide text where the platform wants it).
    virtual void writeError(std::string_view text) = 0;
};

} // namespace velto::courier
