#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

namespace velto::mtp {

// The PowerShell that runs the WPD action script.
struct WindowsShell {
    // What to start: a full path or a bare program name (looked up on PATH at each run).
    QString executable;
    // False when no candidate was accepted and `executable` is only the "powershell.exe"
    // fallback. Outside Windows that means there is no portable-device path at all.
    bool found = false;
};

// Candidates in the order they are tried:
// "<SystemRoot>\System32\WindowsPowerShell\v1.0\powershell.exe" and the same under WINDIR (each
// only when the variable is set and not empty), then "powershell.exe", "powershell", "pwsh.exe",
// "pwsh".
QStringList windowsShellCandidates(const QProcessEnvironment &environment);

// Tries the candidates in order (WpdSession::windowsShell remembers the answer). A bare-name
// candidate is accepted when "-NoProfile -Command $PSVersionTable.PSVersion.ToString()"
// exits with 0; a path candidate when the file exists.
QCoro::Task<WindowsShell> findWindowsShell();

} // namespace velto::mtp
