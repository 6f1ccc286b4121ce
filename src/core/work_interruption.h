#pragma once

// Long CPU work (the KMZ readers and the preview renderer) checks this flag between steps, so
// an interrupt (Ctrl+C, SIGTERM) stops it even while the event loop is busy running it. The
// flag is set from a signal handler and never lowered in a program's life.

#include <stdexcept>

namespace velto {

// Async-signal-safe: a lock-free atomic store.
void requestWorkInterruption() noexcept;
bool workInterruptionRequested() noexcept;
// For tests, which share one process: lowers the flag again.
void clearWorkInterruption() noexcept;

// Raised by long work that stopped because an interruption was requested.
class WorkInterrupted : public std::runtime_error {
public:
    WorkInterrupted();
};

inline void throwIfWorkInterrupted()
{
    if (workInterruptionRequested())
        throw WorkInterrupted();
}

} // namespace velto
