#pragma once

// The light extraction of route points and points of interest from WPML, shared by
// KmzWaypointParser's count and its preview. Internal; exposed for tests.

#include "core/kmz/kmz_waypoint_parser.h"

#include <QByteArray>

#include <pugixml.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velto::detail {

// A route of more waypoints than kMaxMissionWaypoints: reading stops there, so a small
// hostile file cannot make the readers build (or draw) millions of points.
class TooManyWaypoints : public std::runtime_error {
public:
    TooManyWaypoints();
};

struct Waypoint {
    double longitude = 0; // degrees, as written (no range check)
    double latitude = 0;
};

struct Poi {
    double longitude = 0; // -180..180
    double latitude = 0;  // -90..90
    std::optional<double> altitude;
};

// Parses WPML text given one character per byte (Latin-1) into `document`, in place (the
// text must outlive the document); throws XmlSyntaxError when it is not well-formed.
void loadWpmlText(pugi::xml_document &document, QByteArray &latin1Text);

// One waypoint per valid "longitude,latitude[,...]" tuple of the first non-empty
// coordinates element of every Placemark (its own, not one of a Placemark nested in it),
// in document order. Throws TooManyWaypoints past kMaxMissionWaypoints.
std::vector<Waypoint> parseWaypointsFromWpml(const pugi::xml_document &document);
// The same count without building the list; throws TooManyWaypoints the same way.
int countWaypointsInWpml(const pugi::xml_document &document);
// Points of interest of towardPOI headings, de-duplicated by index or rounded position;
// the first point seen for a key wins.
std::vector<Poi> parsePoisFromWpml(const pugi::xml_document &document);

// Text forms: parse, then extract. Throw XmlSyntaxError like loadWpmlText.
std::vector<Waypoint> parseWaypointsFromWpml(const QByteArray &latin1Text);
std::vector<Poi> parsePoisFromWpml(const QByteArray &latin1Text);

// "latitude,longitude[,altitude]" within the valid ranges, or nothing.
std::optional<Poi> parsePoiLatLonTuple(std::string_view text);

// Whether both coordinates are within 1e-8 of zero: an unset point of interest.
bool isNullIsland(double latitude, double longitude);

// The de-duplication key of a point of interest: "idx:" and the heading POI index, or
// "coord:" and latitude, longitude (7 decimals) and altitude (0 when absent; 2 decimals).
std::string poiKey(std::optional<qint64> poiIndex, double latitude, double longitude,
                   std::optional<double> altitude);

// The heading parameters of one element: mode (trimmed, lower-cased) and POI index, each
// from the last direct child of that name.
struct HeadingParam {
    std::string mode;
    std::optional<qint64> poiIndex;
};
HeadingParam readHeadingParam(const pugi::xml_node &headingParam);

// A valid, non-null point of interest of a towardPOI heading, with that heading's index.
struct HeadingPoi {
    Poi poi;
    std::optional<qint64> poiIndex;
};
// Every such point below one Placemark, in document order (not de-duplicated).
std::vector<HeadingPoi> headingPoisOfPlacemark(const pugi::xml_node &placemark);

} // namespace velto::detail
