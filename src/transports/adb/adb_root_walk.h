#pragma once

// One device-shell run that sees whole waypoint roots: per sub-folder named like a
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

// How `stat` is called in the device-shell texts that use it: toybox's own name where no
// `stat` is on the path. Defines $S without starting a program.
QString statCommandShellText();

// The device-shell text for the roots, each already passed through shellQuote(). Plain
// POSIX sh (Android's toybox and mksh shells): a root is only ever used quoted, folders
// are visited in the shell's glob order, as listDirectoriesShellText() lists them, and
// the programs it starts do not grow with the missions: the tests are the shell's own,
// and one `stat` reads the times of up to kWalkStatFolders folders.
//
// Per root: "velto-walk 1" (or "velto-walk 0" when the root is no folder), then per UUID
// folder "F <name> <0|1> <jpg|jpeg|png|->", among them "T <seconds> <name>" and
// "T <seconds> <name>/<name>.kmz" for the folders holding their mission file, then
// "velto-end". The preview is only looked for in folders that hold their mission file.
QString waypointRootsWalkShellText(const QStringList &quotedRoots);
// The same for a single root.
QString waypointRootWalkShellText(const QString &quotedRoot);
inline constexpr int kWalkStatFolders = 500;

// What one root's part printed; nothing when it is not exactly that shape (cut short, an
// unexpected line, a shell that did not run it right): the caller then walks the folders
// step by step. Lines may end with "\r" (adb over a terminal). Times are read as local
// times of the whole seconds since 1970; the folder's time is kept only when the mission
// file's is missing.
std::optional<WaypointRootListing> parseWaypointRootWalk(const QString &output);
// One listing per root, in order; nothing unless every root's part reads right.
std::optional<QList<WaypointRootListing>> parseWaypointRootsWalk(const QString &output,
                                                                 qsizetype roots);

} // namespace velto::adb
