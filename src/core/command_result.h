#pragma once

#include <QByteArray>
#include <QString>

namespace velto {

inline constexpr int kExitTimedOut = 124;
inline constexpr int kExitCannotStart = 127;
// As a shell reports a program ended by Ctrl+C.
inline constexpr int kExitCancelled = 130;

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
