#include "missions/mission_overwrite.h"

#include "core/kmz/kmz_waypoint_parser.h"
#include "platform/app_paths.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <qcoro/qcorofuture.h>

namespace velto {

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

} // namespace velto
