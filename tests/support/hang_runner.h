#pragma once

#include "platform/process_runner.h"

namespace velto::test {

// The environment variable through which the fakes are told where to leave a flag file
// the moment they start to hang.
inline constexpr char kHangFlagVariable[] = "FAKE_HANG_FLAG";

// Runs the real program, but once the fake says it hangs (it creates the flag file named by
// FAKE_HANG_FLAG, set freshly for each run) ends it and reports the run as timed out, as
// the request's deadline would: "the tool hung" without waiting for a real deadline.
ProcessRunner hangsEndAsTimeouts();

} // namespace velto::test
