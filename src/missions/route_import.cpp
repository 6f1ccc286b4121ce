#include "missions/route_import.h"

#include "core/errors.h"
#include "missions/download_path.h"
#include "platform/off_loop.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velto {

QCoro::Task<convert::ConversionOutcome> importRouteFile(QString path,
                                                        convert::ConversionOptions options)
{
    options.createdMs = QDateTime::currentMSecsSinceEpoch();
    std::function<convert::ConversionOutcome()> work = [path, options] {
        QFile file(path);
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (!file.isOpen() || file.error() != QFileDevice::NoError) {
            return convert::ConversionOutcome{
                std::nullopt,
                convert::RouteNote{QStringLiteral("routeErrorCannotOpen"),
                                   {{QStringLiteral("file"), QFileInfo(path).fileName()}}}};
        }
        return convert::convertRoute(path, bytes, options);
    };
    co_return co_await runOffLoop(std::move(work));
}

std::optional<QString> importedMissionPath(const QString &folder, const QString &sourcePath)
{
    const QString name = QFileInfo(sourcePath).completeBaseName() + QStringLiteral(".kmz");
    return firstFreeDownloadPath(QDir(folder).filePath(name));
}

QCoro::Task<QString> saveImportedMission(QString folder, QString sourcePath, QByteArray kmz)
{
    std::function<QString()> work = [folder, sourcePath, kmz] {
        const std::optional<QString> path = importedMissionPath(folder, sourcePath);
        if (!path)
            throw StateError(QStringLiteral("No free name for %1.kmz in %2")
                                 .arg(QFileInfo(sourcePath).completeBaseName(),
                                      QDir::toNativeSeparators(folder)));
        QSaveFile file(*path);
        if (!file.open(QIODevice::WriteOnly) || file.write(kmz) != kmz.size() || !file.commit())
            throw StateError(QStringLiteral("Cannot write %1: %2")
                                 .arg(QDir::toNativeSeparators(*path), file.errorString()));
        return *path;
    };
    co_return co_await runOffLoop(std::move(work));
}

} // namespace velto
