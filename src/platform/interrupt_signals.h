#pragma once

#include "platform/cancellation_token.h"

namespace velto {

// Makes Ctrl+C and SIGTERM (on Windows: Ctrl+C, Ctrl+Break and closing the console) fire
// the token on the event loop instead of ending the process, so the work under way can stop
// its programs and clean up; the signal also requests work interruption at once
// (core/work_interruption.h), so CPU-bound work that keeps the event loop busy stops at its
// next step. A second signal ends the process at once (status 128 + signal number), unless
// an UninterruptibleScope lives: then it is ignored, because that work (an overwrite and the
// restore of the previous mission after it) must not be cut short. Call once, after the
// application object exists.
void cancelOnInterruptSignals(CancellationTokenPtr token);

// While one lives, further interrupt signals never end the process at once.
class UninterruptibleScope {
public:
    UninterruptibleScope();
    ~UninterruptibleScope();
    UninterruptibleScope(const UninterruptibleScope &) = delete;
    UninterruptibleScope &operator=(const UninterruptibleScope &) = delete;
};

} // namespace velto
