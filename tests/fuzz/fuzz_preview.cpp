#include "core/kmz/kmz_waypoint_parser.h"
#include "fuzz_input.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray kmz = velto::fuzz::kmzFromFuzzInput(data, size, "wpmz/waylines.wpml");
    const std::optional<QByteArray> png = velto::KmzWaypointParser::generatePreviewPng(kmz, {});
    if (png) {
        // A picture is only drawn for a route with waypoints, and always at the full size.
        if (!velto::KmzWaypointParser::inspect(kmz).waypointCount.value_or(0))
            __builtin_trap();
        const QImage image = QImage::fromData(*png, "PNG");
        if (image.width() != velto::KmzWaypointParser::kPreviewWidth ||
            image.height() != velto::KmzWaypointParser::kPreviewHeight)
            __builtin_trap();
    }
    return 0;
}
