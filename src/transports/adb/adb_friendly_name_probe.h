#pragma once

// Asking all friendly-name commands in one device-shell run: a device that answers only the
// last one would otherwise cost one adb run per command, on every listing.

#include <QList>
#include <QString>

#include <optional>

namespace velto::adb {

// What one of friendlyNameCommands() printed on its stdout and how it exited.
struct FriendlyNameProbeResult {
    int exitCode = 0;
    QString output;
};

// Runs friendlyNameCommands() in order and stops after the first one that exits 0 with an
// answer other than empty or a "null"/"unknown" placeholder. The device's shell only guesses:
// the caller judges every printed answer itself. Each command it ran prints between marker
// lines that carry its number and exit status.
QString friendlyNameProbeShellText();

// The results of the commands the probe ran, in command order (the first one or more);
// nullopt when the output is not entirely the probe's (a shell that could not run it, more
// results than commands, a block cut off). CR LF line ends are fine.
std::optional<QList<FriendlyNameProbeResult>> parseFriendlyNameProbe(const QString &output);

struct ResolvedFriendlyName {
    // Into friendlyNameCommands().
    qsizetype commandIndex = 0;
    QString name;
};

// The first result that gives a usable name (usableFriendlyName()), with its command.
std::optional<ResolvedFriendlyName>
firstUsableFriendlyName(const QList<FriendlyNameProbeResult> &results);

} // namespace velto::adb
