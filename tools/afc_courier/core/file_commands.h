#pragma once

// The afcclient-shaped commands over one open container. Each writes its answer on the
// console and returns an exit status (kExitSuccess or kExitFailure, see courier_cli.h).

#include "core/afc_container.h"
#include "core/console.h"

#include <string>

namespace velto::afccourier {

int listCommand(AfcContainer &container, Console &console, const std::string &path, bool longForm);
int infoCommand(AfcContainer &container, Console &console, const std::string &path);
int mkdirCommand(AfcContainer &container, Console &console, const std::string &path);
int getCommand(AfcContainer &container, Console &console, const std::string &remotePath,
               const std::string &localPath);
int putCommand(AfcContainer &container, Console &console, const std::string &localPath,
               const std::string &remotePath);
int removeCommand(AfcContainer &container, Console &console, const std::string &path);
int renameCommand(AfcContainer &container, Console &console, const std::string &from,
                  const std::string &to);

// The whole of one remote file. A status other than success leaves `bytes` unspecified.
int readWholeFile(AfcContainer &container, const std::string &path, std::string &bytes);

// The last part of a path ("a/b/c.kmz" gives "c.kmz"); separators "/" and, for local
// paths on Windows, "\".
std::string baseName(const std::string &path);

} // namespace velto::afccourier
