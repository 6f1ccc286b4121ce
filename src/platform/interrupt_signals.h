#pragma once

#include "platform/cancellation_token.h"

namespace velto {

// Makes Ctrl+C and SIGTERM (on Windows: Ctrl+C, Ctrl+Break and closing the console) fire
// the token on the event loop instead of ending the process, so the work under way can stop
// its programs and clean up. Later signals are ignored: the clean-up (putting a device's
// previous mission back) must not be cut short. Call once, after the application object
// exists.
void cancelOnInterruptSignals(CancellationTokenPtr token);

} // namespace velto
