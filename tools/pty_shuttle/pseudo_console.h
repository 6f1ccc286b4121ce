#pragma once

// One client run inside a pseudo console. Two back-ends implement it: ConPTY on Windows
// (pseudo_console_windows.cpp) and forkpty on Linux and macOS (pseudo_console_posix.cpp).

#include "shuttle_command.h"

#include <functional>
#include <string_view>

namespace velto::pty {

// Receives the client's console output, byte for byte, in chunks of at most
// kRelayChunkSize bytes, in the order produced.
using OutputSink = std::function<void(std::string_view chunk)>;

// Starts the client (looked up on PATH when given by bare name) with "--udid" and
// "--documents" inside a pseudo console of kConsoleColumns x kConsoleRows, types `typed`
// into it without waiting for prompts, and relays its output to `sink` until the client
// has exited and its output has been drained. Waits for the client without a time limit.
//
// Returns the client's exit status (1 when it cannot be read). When the client cannot be
// run at all, writes the reason to standard error (some failures have none) and returns
// kFailureStatus without relaying anything.
int runInPseudoConsole(const ShuttleArguments<NativeChar> &arguments, std::string_view typed,
                       const OutputSink &sink);

// Writes one message line to standard error (wide text on Windows).
void reportError(std::string_view message);

} // namespace velto::pty
