#include "core/kmz/kmz_waypoint_parser.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray kmz = velto::fuzz::kmzFromFuzzInput(data, size, "wpmz/waylines.wpml");
    const velto::KmzInspection inspection = velto::KmzWaypointParser::inspect(kmz);
    if (!inspection.hasWaylinesWpml && inspection.waypointCount)
        __builtin_trap(); // a count without waylines is impossible
    if (velto::KmzWaypointParser::countWaypoints(kmz) != inspection.waypointCount)
        __builtin_trap();
    return 0;
}
