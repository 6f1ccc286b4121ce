#include "missions/mission_download.h"

#include "core/errors.h"
#include "missions/download_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velto {

QString previewFileExtension(const QByteArray &pictureBytes)
{
    return pictureBytes.startsWith(QByteArray::fromRawData("\x89PNG\r\n\x1a\n", 8))
               ? QStringLiteral("png")
               : QStringLiteral("jpg");
}

QString freeFileIn(const QString &folder, const QString &fileName)
{
    const QString wanted = QDir(folder).filePath(fileName);
    const std::optional<QString> target = firstFreeDownloadPath(wanted);
    if (!target)
        throw StateError(QStringLiteral("no free file name left for ") + wanted);
    return *target;
}

QCoro::Task<QString> downloadMissionInto(MissionService &service, Device device, Mission mission,
                                         QString folder)
{
    if (!QDir().mkpath(folder))
        throw StateError(QStringLiteral("cannot create folder ") + folder);
    const QString target = freeFileIn(folder, mission.uuid + QStringLiteral(".kmz"));
    try {
        co_await service.downloadMissionKmz(device, target, mission);
    } catch (...) {
        QFile::remove(target);
        throw;
    }
    if (!QFileInfo::exists(target))
        throw StateError(QStringLiteral("the device gave no file for ") + mission.kmzPath);
    co_return target;
}

QCoro::Task<QString> savePreviewInto(MissionService &service, Device device, Mission mission,
                                     QString folder)
{
    if (!mission.hasPreview || !mission.previewPath)
        throw StateError(QStringLiteral("Preview not available for mission ") + mission.uuid +
                         QStringLiteral("."));
    const std::optional<QByteArray> preview = co_await service.loadPreviewBytes(device, mission);
    if (!preview || preview->isEmpty())
        throw StateError(QStringLiteral("Preview image not readable from device"));
    if (!QDir().mkpath(folder))
        throw StateError(QStringLiteral("cannot create folder ") + folder);
    const QString target = freeFileIn(folder, mission.uuid + QStringLiteral("_preview.") +
                                                  previewFileExtension(*preview));
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(*preview) != preview->size() ||
        !file.commit())
        throw StateError(QStringLiteral("cannot write %1: %2").arg(target, file.errorString()));
    co_return target;
}

} // namespace velto
