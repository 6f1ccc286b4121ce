#pragma once

// Temporary folders named after the process that made them ("<prefix><pid>_XXXXXX" in the
// system's temporary folder), so that what a killed run left behind can be told from what
// a running one still uses, and removed by a later run.

#include <QString>

namespace velto {

// The QTemporaryDir template of a fresh folder of this process: the system's temporary
// folder, "/", `prefix`, this process's id, "_XXXXXX".
QString processTempFolderTemplate(const QString &prefix);

// Removes, with their content, the "<prefix><pid>_*" folders in the system's temporary
// folder whose process no longer runs. Never one of this process, never another user's
// (a shared temporary folder holds theirs too), never a name of another form.
void removeStaleProcessTempFolders(const QString &prefix);

} // namespace velto
