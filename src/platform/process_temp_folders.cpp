#include "platform/process_temp_folders.h"

#include "platform/process_liveness.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace velto {

QString processTempFolderTemplate(const QString &prefix)
{
    return QDir::tempPath() + QLatin1Char('/') + prefix +
           QString::number(QCoreApplication::applicationPid()) + QStringLiteral("_XXXXXX");
}

void removeStaleProcessTempFolders(const QString &prefix)
{
    const QFileInfoList folders =
        QDir(QDir::tempPath())
            .entryInfoList({prefix + QStringLiteral("*_*")},
                           QDir::Dirs | QDir::NoSymLinks | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &folder : folders) {
#ifdef Q_OS_UNIX
        if (folder.ownerId() != ::getuid())
            continue;
#endif
        bool isNumber = false;
        const qint64 process = folder.fileName()
                                   .mid(prefix.size())
                                   .section(QLatin1Char('_'), 0, 0)
                                   .toLongLong(&isNumber);
        if (isNumber && process != QCoreApplication::applicationPid() && !processIsRunning(process))
            QDir(folder.filePath()).removeRecursively();
    }
}

} // namespace velto
