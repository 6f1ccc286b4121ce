#pragma once

// Long CPU work (the KMZ readers and the preview renderer) checks this flag between steps, so
// an interrupt (Ctrl+C, SIGTERM) stops it even while the event loop is busy running it. The
// flag is set from a signal handler and never lowered in a program's life.

#include <atomic>
#include <stdexcept>

namespace velto {

// Async-signal-safe: a lock-free atomic store.
void requestWorkInterruption() noexcept;
// True once an interruption was requested, or this thread's own stop flag (below) is raised.
bool workInterruptionRequested() noexcept;
// For tests, which share one process: lowers the flag again.
void clearWorkInterruption() noexcept;

// While it lives, raising `flag` (from any thread) stops the long work of this thread alone
// as an interruption would: one file's reading that ran past its time, say. Not nested.
class ScopedWorkStopFlag {
public:
    explicit ScopedWorkStopFlag(const std::atomic<bool> &flag) noexcept;
    ~ScopedWorkStopFlag();
    ScopedWorkStopFlag(const ScopedWorkStopFlag &) = delete;
    ScopedWorkStopFlag &operator=(const ScopedWorkStopFlag &) = delete;
};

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
