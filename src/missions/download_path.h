#pragma once

#include <QString>

#include <optional>

namespace velto {

// Where a download may go without replacing a file: `path` itself when nothing exists
// there, else the first free "stem (n).ext" for n = 1 ... 9999 (the name is split at the
// last dot of the file name, unless that dot starts or ends it). Nothing when all are taken.
std::optional<QString> firstFreeDownloadPath(const QString &path);

} // namespace velto
