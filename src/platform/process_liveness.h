#pragma once

// Whether a process of this machine still runs: temporary files named after the process that
// made them are another run's work in progress while it runs, and litter once it is gone.

#include <QtGlobal>

namespace velto {

// False once the process has ended (or never existed); true for this process. A process id
// taken over by an unrelated program counts as running, so callers never remove anything on
// that answer alone.
bool processIsRunning(qint64 processId);

} // namespace velto
