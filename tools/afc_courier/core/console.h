#pragma once

// The courier's standard streams: standard output carries listings, file information and
// the mission stream; standard error the usage text and failure messages.

#include <cstddef>
#include <string_view>

namespace velto::afccourier {

class Console {
public:
    virtual ~Console() = default;
    virtual bool writeOutput(const char *data, std::size_t size) = 0;
    bool writeOutput(std::string_view text) { return writeOutput(text.data(), text.size()); }
    virtual void writeError(std::string_view text) = 0;
};

} // namespace velto::afccourier
