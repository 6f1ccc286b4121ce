#include "app/details/mission_map_preparation.h"

#include <QBuffer>
#include <QImageReader>

namespace velto {

namespace {
constexpr QSizeF kPreviewBox(180, 120);
} // namespace

QImage decodePreviewToFit(const std::optional<QByteArray> &bytes, QSizeF box,
                          qreal devicePixelRatio)
{
    if (!bytes || bytes->isEmpty())
        return {};
    QByteArray data = *bytes;
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    const QSize target = (box * devicePixelRatio).toSize();
    // Decoding at the size shown keeps large pictures cheap when the format allows it.
    if (full.isValid())
        reader.setScaledSize(full.scaled(target, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.width() > target.width() || image.height() > target.height())
        image = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

PreparedMissionMap prepareMissionMap(const MissionDetailsData &data,
                                     const std::optional<QByteArray> &previewBytes,
                                     qreal devicePixelRatio)
{
    PreparedMissionMap prepared;
    prepared.content = geo::buildMissionMapContent(data);
    prepared.markers.reserve(static_cast<std::size_t>(data.waypoints.size() + data.pois.size()));
    for (qsizetype i = 0; i < data.waypoints.size(); ++i) {
        const WpPin pin{int(i + 1), data.waypoints[i].altitude};
        prepared.markers.push_back(
            pin.render(prepared.content.waypoints[std::size_t(i)], devicePixelRatio));
    }
    for (qsizetype i = 0; i < data.pois.size(); ++i) {
        const PoiPin pin{data.pois[i].label};
        prepared.markers.push_back(
            pin.render(prepared.content.pois[std::size_t(i)], devicePixelRatio));
    }
    prepared.labelRoom = markerReach(prepared.markers);
    prepared.preview = decodePreviewToFit(previewBytes, kPreviewBox, devicePixelRatio);
    return prepared;
}

} // namespace velto
