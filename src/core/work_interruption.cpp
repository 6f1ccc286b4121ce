#include "core/work_interruption.h"

#include <atomic>

namespace velto {

namespace {

std::atomic<bool> interruptionRequested{false};
// Written from a signal handler: only a lock-free atomic may be.
static_assert(std::atomic<bool>::is_always_lock_free);

thread_local const std::atomic<bool> *threadStopFlag = nullptr;

} // namespace

void requestWorkInterruption() noexcept
{
    interruptionRequested.store(true, std::memory_order_relaxed);
}

bool workInterruptionRequested() noexcept
{
    return interruptionRequested.load(std::memory_order_relaxed) ||
           (threadStopFlag && threadStopFlag->load(std::memory_order_relaxed));
}

void clearWorkInterruption() noexcept
{
    interruptionRequested.store(false, std::memory_order_relaxed);
}

ScopedWorkStopFlag::ScopedWorkStopFlag(const std::atomic<bool> &flag) noexcept
{
    threadStopFlag = &flag;
}

ScopedWorkStopFlag::~ScopedWorkStopFlag()
{
    threadStopFlag = nullptr;
}

WorkInterrupted::WorkInterrupted()
    : std::runtime_error("interrupted")
{
}

} // namespace velto
