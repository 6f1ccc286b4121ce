#include "app/details/mission_map_preparation.h"
#include "core/kmz/kmz_mission_details_parser.h"
#include "fuzz_input.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdlib>

// The pins are drawn with fonts, which need an application object; no window ever opens.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray kmz = velto::fuzz::kmzFromFuzzInput(data, size, "wpmz/waylines.wpml");
    const std::optional<velto::MissionDetailsData> details =
        velto::KmzMissionDetailsParser::parse(kmz);
    if (!details)
        return 0;
    // Bit 1 of the mode byte also hands the input's bytes over as the preview picture, and
    // bit 2 asks for a high-density screen.
    std::optional<QByteArray> preview;
    if (data[0] & 2)
        preview =
            QByteArray(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const qreal ratio = (data[0] & 4) ? 2.0 : 1.0;
    const velto::PreparedMissionMap prepared = velto::prepareMissionMap(*details, preview, ratio);

    if (prepared.content.waypoints.size() != std::size_t(details->waypoints.size()) ||
        prepared.content.pois.size() != std::size_t(details->pois.size()) ||
        prepared.markers.size() != std::size_t(details->waypoints.size() + details->pois.size()))
        __builtin_trap(); // one pin per point, each where its point is
    for (const velto::MapMarker &marker : prepared.markers) {
        if (!std::isfinite(marker.position.latitude) || !std::isfinite(marker.position.longitude))
            __builtin_trap();
    }
    const QMarginsF room = prepared.labelRoom;
    for (const qreal side : {room.left(), room.top(), room.right(), room.bottom()}) {
        if (!std::isfinite(side) || side < 0)
            __builtin_trap();
    }
    if (details->waypoints.size() < 2 && !prepared.content.route.empty())
        __builtin_trap(); // a route joins two waypoints or more
    for (const velto::geo::LatLng &point : prepared.content.route) {
        if (!std::isfinite(point.latitude) || !std::isfinite(point.longitude))
            __builtin_trap();
    }
    return 0;
}
