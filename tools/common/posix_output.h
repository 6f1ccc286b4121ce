#pragma once

// Writing a whole buffer to a POSIX descriptor, for the tools' consoles: a pipe may take
// fewer bytes than asked, and a signal may interrupt the call.

#include <cerrno>
#include <cstddef>
#include <unistd.h>

namespace velto::tools {

// Writes all `size` bytes to `fd`, retrying partial and interrupted writes. False when a
// write fails or `fd` is negative (a descriptor that could not be set up).
inline bool writeAll(int fd, const char *data, std::size_t size)
{
    if (fd < 0)
        return false;
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace velto::tools
