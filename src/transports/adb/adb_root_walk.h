#pragma once

// One device-shell run that sees a whole waypoint root: per sub-folder named like a
// mission UUID, whether its mission file is there, its time (or the folder's), and which
// preview picture exists. Replaces a handful of adb runs per mission. Pure.

#include "transports/device_transport.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::adb {

// A shell case pattern matching exactly a mission UUID (8-4-4-4-12 hex digits).
QString uuidCasePattern();

// The device-shell text for the root, given already passed through shellQuote(). Plain
// POSIX sh (Android's toybox and mksh shells): the root is only ever used quoted, and
// folders are visited in the shell's glob order, as listDirectoriesShellText() lists them.
//
// Prints "velto-walk 1" (or "velto-walk 0" when the root is no folder), then per UUID
// folder "F <name> <0|1> <mission file seconds|-> <folder seconds|-> <jpg|jpeg|png|->",
// then "velto-end". The folder's time is only read when the mission file's is unreadable;
// the times and the preview only for folders that hold their mission file.
QString waypointRootWalkShellText(const QString &quotedRoot);

// What the text printed; nothing when the output is not exactly that shape (cut short,
// an unexpected line, a shell that did not run it right): the caller then walks the
// folders step by step. Lines may end with "\r" (adb over a terminal). Times are read as
// local times of the whole seconds since 1970.
std::optional<WaypointRootListing> parseWaypointRootWalk(const QString &output);

// The same for several roots in one run: the walk of each root in turn, each ending with
// its own "velto-end".
QString waypointRootsWalkShellText(const QStringList &quotedRoots);
// One listing per root, in order; nothing unless every root's part reads right.
std::optional<QList<WaypointRootListing>> parseWaypointRootsWalk(const QString &output,
                                                                 qsizetype roots);

} // namespace velto::adb
