#pragma once

// Placemark-level readers of KmzMissionDetailsParser. Internal; exposed for tests.

#include "core/kmz/kmz_mission_details_parser.h"

#include <pugixml.hpp>

#include <string_view>
#include <vector>

namespace velto::detail {

struct PoiRef {
    MissionGeoPoint point;
    std::optional<qint64> poiIndex;
};

MissionDetailsData parseWpmlDocument(const pugi::xml_document &document);

std::optional<MissionGeoPoint> extractPlacemarkPrimaryPoint(const pugi::xml_node &placemark);
// "longitude,latitude[,altitude]" within the valid ranges.
std::optional<MissionGeoPoint> parseCoordinateTuple(std::string_view text);
std::optional<qint64> extractWaypointIndex(const pugi::xml_node &placemark);
std::optional<double> extractAltitude(const pugi::xml_node &placemark);
std::vector<PoiRef> extractHeadingPoiRefs(const pugi::xml_node &placemark);

} // namespace velto::detail
