#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velto {

QString appSupportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString executableFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString assetFolder()
{
    QString beside = joinNativePath({executableFolder(), QStringLiteral("asset")});
    if (QFileInfo(beside).isDir())
        return beside;
    // An installed Unix layout: <prefix>/bin/veltolink and <prefix>/share/veltolink/asset.
    const QString shared =
        QDir::cleanPath(executableFolder() + QStringLiteral("/../share/veltolink/asset"));
    if (QFileInfo(shared).isDir())
        return QDir::toNativeSeparators(shared);
    return beside;
}

QString joinNativePath(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            kept << part;
    }
    return QDir::toNativeSeparators(kept.join(QLatin1Char('/')));
}

QString findProgram(const QString &program, const QProcessEnvironment &environment)
{
    if (program.isEmpty())
        return {};
    if (program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    const QStringList searchPath =
        environment.value(QStringLiteral("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    return QStandardPaths::findExecutable(program, searchPath);
}

} // namespace velto
