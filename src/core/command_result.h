#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace velto {

inline constexpr int kExitTimedOut = 124;
inline constexpr int kExitCannotStart = 127;
// As a shell reports a program ended by Ctrl+C.
inline constexpr int kExitCancelled = 130;
// A program ended because it printed more than its run allows.
inline constexpr int kExitOutputTooLarge = 125;

// The largest mission file read from or written to a device (DJI's own are kilobytes).
inline constexpr qint64 kMaxMissionFileBytes = 256LL * 1024 * 1024;

// One outside-program run reduced to what callers need. Standard output is text
// (UTF-8 decoded) unless the run asked for raw bytes; then stdoutBytes holds it and
// stdoutText is empty.
struct CommandResult {
    int exitCode = 0;
    QString stdoutText;
    QByteArray stdoutBytes;
    QString stderrText;
    bool rawStdout = false;

    bool succeeded() const { return exitCode == 0; }
};

} // namespace velto
