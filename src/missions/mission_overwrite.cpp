#include "missions/mission_overwrite.h"

#include "core/errors.h"
#include "core/kmz/kmz_waypoint_parser.h"
#include "platform/app_paths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <qcoro/qcorofuture.h>

namespace velto {

namespace {

void logLine(const MissionLogSink &log, const QString &message)
{
    if (log)
        log(message);
}

QByteArray readLocalFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StateError(QStringLiteral("Cannot read local mission file ") + path +
                         QStringLiteral(": ") + file.errorString());
    return file.readAll();
}

void writeLocalFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        throw StateError(QStringLiteral("Cannot write staging file ") + path +
                         QStringLiteral(": ") + file.errorString());
}

// Removes the staging folder however the overwrite leaves its scope.
struct StagingFolder {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/veltolink_overwrite_XXXXXX")};
    ~StagingFolder() { dir.remove(); }
};

} // namespace

QCoro::Task<std::optional<QByteArray>> renderMissionPreviewPng(QByteArray kmzBytes,
                                                               QString traceLabel)
{
    std::optional<QByteArray> background;
    QFile bundled(assetFolder() + QStringLiteral("/branding/veltoLinkSfondoPreview.jpg"));
    if (bundled.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = bundled.readAll();
        if (!bytes.isEmpty())
            background = bytes;
    }
    co_return co_await KmzWaypointParser::generatePreviewPngInBackground(kmzBytes, background,
                                                                         traceLabel);
}

std::optional<QByteArray> devicePreviewBytesFromPng(const QByteArray &png, const QString &extension)
{
    if (png.isEmpty())
        return std::nullopt;
    QString wanted = extension.trimmed().toLower();
    if (wanted.isEmpty())
        wanted = QStringLiteral("jpg");
    if (wanted != QLatin1String("jpg") && wanted != QLatin1String("jpeg"))
        return png;
    QImage image;
    if (!image.loadFromData(png, "PNG") || image.isNull())
        return std::nullopt;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 92) || jpeg.isEmpty())
        return std::nullopt;
    return jpeg;
}

QString overwritePreviewExtension(const Device &device, const Mission &target)
{
    if (device.connectionType == ConnectionType::adb)
        return QStringLiteral("jpg");
    if (!target.previewPath)
        return QStringLiteral("jpg");
    const QString &path = *target.previewPath;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot == path.size() - 1)
        return QStringLiteral("png");
    return path.mid(dot + 1).toLower();
}

QCoro::Task<MissionOverwriteOutcome> overwriteDeviceMission(MissionService &service, Device device,
                                                            QString localKmzPath, Mission target,
                                                            MissionPreviewRenderer renderPreview,
                                                            MissionLogSink log)
{
    const bool isAdb = device.connectionType == ConnectionType::adb;
    const QString label = connectionTypeLabel(device.connectionType);
    const QString sourceName = QFileInfo(localKmzPath).fileName();
    logLine(log, QStringLiteral("Sending local mission \"") + sourceName +
                     QStringLiteral("\" to device mission ") + target.uuid + QStringLiteral("..."));

    // DJI Fly on Android orders its list by file date; the staged copy carries the date the
    // device holds now until the touch below moves it forward.
    Mission current = target;
    if (isAdb) {
        if (auto reloaded = co_await service.loadMissionByUuid(device, target.uuid,
                                                               missionWaypointRoot(target)))
            current = *reloaded;
    }

    StagingFolder staging;
    if (!staging.dir.isValid())
        throw StateError(QStringLiteral("Cannot create a staging folder: ") +
                         staging.dir.errorString());
    const QByteArray kmzBytes = readLocalFile(localKmzPath);
    const QString stagedKmz = staging.dir.filePath(target.uuid + QStringLiteral(".kmz"));
    writeLocalFile(stagedKmz, kmzBytes);
    if (isAdb) {
        QFile staged(stagedKmz);
        if (staged.open(QIODevice::ReadWrite))
            staged.setFileTime(current.modifiedAt, QFileDevice::FileModificationTime);
        logLine(log, QStringLiteral("Prepared staged overwrite KMZ with destination timestamp ") +
                         current.modifiedAt.toLocalTime().toString(Qt::ISODateWithMs));
    } else {
        logLine(log, QStringLiteral("Prepared staged overwrite KMZ for ") + label +
                         QStringLiteral(" mission ") + target.uuid + QStringLiteral("."));
    }

    const QString extension = overwritePreviewExtension(device, target);
    std::optional<QByteArray> png;
    if (renderPreview)
        png = co_await renderPreview(kmzBytes, sourceName);
    std::optional<QByteArray> previewBytes;
    if (png)
        previewBytes = devicePreviewBytesFromPng(*png, extension);
    if (!previewBytes || previewBytes->isEmpty()) {
        logLine(log, QStringLiteral("Primary preview generation returned empty for \"") +
                         sourceName + QStringLiteral("\". Trying fallback preview loader..."));
        previewBytes = png;
    }

    QString stagedPreview;
    const bool generated = previewBytes && !previewBytes->isEmpty();
    if (!generated || !target.hasPreview || !target.previewPath) {
        logLine(log, QStringLiteral("Preview overwrite skipped: generated=") +
                         (generated ? QStringLiteral("true") : QStringLiteral("false")) +
                         QStringLiteral(" targetPreviewAvailable=") +
                         (target.hasPreview ? QStringLiteral("true") : QStringLiteral("false")) +
                         QStringLiteral(" targetPreviewPath=") +
                         target.previewPath.value_or(QStringLiteral("null")));
    } else {
        stagedPreview = staging.dir.filePath(QStringLiteral("preview.") + extension);
        writeLocalFile(stagedPreview, *previewBytes);
        logLine(log, QStringLiteral("Prepared preview for overwrite: ") + *target.previewPath +
                         QStringLiteral(" (ext=") + extension + QStringLiteral(")"));
    }

    MissionOverwriteOutcome outcome;
    outcome.kmzDestination = MissionService::missionKmzDestination(device, target);
    co_await service.uploadMissionKmz(device, stagedKmz, target, isAdb);
    if (!stagedPreview.isEmpty()) {
        co_await service.uploadMissionPreview(device, stagedPreview, target, isAdb);
        outcome.previewDestination = MissionService::missionPreviewDestination(device, target);
        logLine(log, QStringLiteral("Preview overwrite completed: ") + *target.previewPath);
    }
    co_await service.invalidateWaypointPreviewTempCache(device, target);
    if (isAdb)
        co_await service.touchWaypointRootsForMission(device, target);
    logLine(log, QStringLiteral("Overwrite completed: ") + localKmzPath + QStringLiteral(" -> ") +
                     target.kmzPath);
    co_return outcome;
}

} // namespace velto
