#include "core/kmz/kmz_mission_details_parser.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray kmz = velto::fuzz::kmzFromFuzzInput(data, size, "wpmz/waylines.wpml");
    const std::optional<velto::MissionDetailsData> details =
        velto::KmzMissionDetailsParser::parse(kmz);
    if (details) {
        for (qsizetype i = 1; i < details->waypoints.size(); ++i) {
            if (details->waypoints[i - 1].index > details->waypoints[i].index)
                __builtin_trap(); // must come out sorted
        }
        for (const velto::MissionWaypointPoint &point : details->waypoints) {
            if (!(point.latitude >= -90 && point.latitude <= 90) ||
                !(point.longitude >= -180 && point.longitude <= 180)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
