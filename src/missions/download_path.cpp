#include "missions/download_path.h"

#include <QFileInfo>

namespace velto {

std::optional<QString> firstFreeDownloadPath(const QString &path)
{
    if (!QFileInfo::exists(path))
        return path;
    // Only the file name is split: a dot in a folder name is not an extension.
    const qsizetype nameStart =
        qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    QString stem = path;
    QString extension;
    if (dot > nameStart && dot < path.size() - 1) {
        stem = path.left(dot);
        extension = path.mid(dot);
    }
    for (int n = 1; n <= 9999; ++n) {
        const QString candidate =
            stem + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + extension;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return std::nullopt;
}

} // namespace velto
