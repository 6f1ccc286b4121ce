#include "core/kmz/wpml_route.h"

#include "core/kmz/xml_support.h"

#include <cmath>
#include <unordered_set>

namespace velto::detail {

namespace {

// The inner text of the first coordinates element of `placemark` itself (not of a
// Placemark nested in it) that has any.
std::string firstCoordinatesText(const pugi::xml_node &placemark)
{
    std::string found;
    forEachOwnElement(placemark, "Placemark", [&](const pugi::xml_node &element) {
        if (localName(element) != "coordinates")
            return true;
        found = innerText(element);
        return found.empty();
    });
    return found;
}

// Splits at runs of white space, skipping empty pieces.
template <typename Visit> void forEachToken(std::string_view text, Visit &&visit)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        throwIfWorkInterrupted();
        while (pos < text.size() && isXmlSpace(text[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < text.size() && !isXmlSpace(text[pos]))
            ++pos;
        if (pos > start)
            visit(text.substr(start, pos - start));
    }
}

// The first two comma-separated parts of a tuple, and whether there is a third.
struct TupleParts {
    std::string_view first;
    std::string_view second;
    std::optional<std::string_view> third;
};

std::optional<TupleParts> splitTuple(std::string_view text)
{
    const std::size_t comma1 = text.find(',');
    if (comma1 == std::string_view::npos)
        return std::nullopt;
    TupleParts parts;
    parts.first = text.substr(0, comma1);
    const std::string_view rest = text.substr(comma1 + 1);
    const std::size_t comma2 = rest.find(',');
    parts.second = rest.substr(0, comma2);
    if (comma2 != std::string_view::npos) {
        const std::string_view tail = rest.substr(comma2 + 1);
        parts.third = tail.substr(0, tail.find(','));
    }
    return parts;
}

std::optional<Waypoint> parseWaypointTuple(std::string_view piece)
{
    const std::optional<TupleParts> parts = splitTuple(piece);
    if (!parts)
        return std::nullopt;
    const std::optional<double> longitude = parseDecimalNumber(trimmed(parts->first));
    const std::optional<double> latitude = parseDecimalNumber(trimmed(parts->second));
    if (!longitude || !latitude)
        return std::nullopt;
    return Waypoint{*longitude, *latitude};
}

// Throws TooManyWaypoints past kMaxMissionWaypoints, before the next one is handed on.
template <typename Visit> void forEachWaypoint(const pugi::xml_document &document, Visit &&visit)
{
    int count = 0;
    forEachElementNamed(document, "Placemark", [&](const pugi::xml_node &placemark) {
        const std::string text = firstCoordinatesText(placemark);
        forEachToken(text, [&](std::string_view piece) {
            if (const std::optional<Waypoint> waypoint = parseWaypointTuple(piece)) {
                if (++count > kMaxMissionWaypoints)
                    throw TooManyWaypoints();
                visit(*waypoint);
            }
        });
    });
}

} // namespace

TooManyWaypoints::TooManyWaypoints()
    : std::runtime_error("more than " + std::to_string(kMaxMissionWaypoints) +
                         " waypoints, more than any real mission")
{
}

void loadWpmlText(pugi::xml_document &document, QByteArray &latin1Text)
{
    loadXml(document, latin1Text, pugi::encoding_latin1);
}

std::vector<Waypoint> parseWaypointsFromWpml(const pugi::xml_document &document)
{
    std::vector<Waypoint> waypoints;
    forEachWaypoint(document, [&](const Waypoint &waypoint) { waypoints.push_back(waypoint); });
    return waypoints;
}

int countWaypointsInWpml(const pugi::xml_document &document)
{
    int count = 0;
    forEachWaypoint(document, [&](const Waypoint &) { ++count; });
    return count;
}

HeadingParam readHeadingParam(const pugi::xml_node &headingParam)
{
    HeadingParam param;
    for (const pugi::xml_node &child : headingParam.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string_view name = localName(child);
        if (equalsLowerAscii(name, "waypointheadingmode"))
            param.mode = toLowerAscii(innerText(child));
        else if (equalsLowerAscii(name, "waypointheadingpoiindex"))
            param.poiIndex = parseDecimalInteger(innerText(child));
    }
    return param;
}

std::vector<HeadingPoi> headingPoisOfPlacemark(const pugi::xml_node &placemark)
{
    std::vector<HeadingPoi> found;
    forEachOwnElement(placemark, "Placemark", [&](const pugi::xml_node &element) {
        if (!equalsLowerAscii(localName(element), "waypointheadingparam"))
            return true;
        const HeadingParam param = readHeadingParam(element);
        if (param.mode != "towardpoi")
            return true;
        for (const pugi::xml_node &child : element.children()) {
            if (child.type() != pugi::node_element ||
                !equalsLowerAscii(localName(child), "waypointpoipoint")) {
                continue;
            }
            const std::optional<Poi> poi = parsePoiLatLonTuple(innerText(child));
            if (!poi || isNullIsland(poi->latitude, poi->longitude))
                continue;
            found.push_back({*poi, param.poiIndex});
        }
        return true;
    });
    return found;
}

std::vector<Poi> parsePoisFromWpml(const pugi::xml_document &document)
{
    std::vector<Poi> pois;
    std::unordered_set<std::string> keys;
    forEachElementNamed(document, "Placemark", [&](const pugi::xml_node &placemark) {
        for (const HeadingPoi &found : headingPoisOfPlacemark(placemark)) {
            const Poi &poi = found.poi;
            // Bounded like the waypoints: more could never be told apart in a picture.
            if (pois.size() < static_cast<std::size_t>(kMaxMissionWaypoints) &&
                keys.insert(poiKey(found.poiIndex, poi.latitude, poi.longitude, poi.altitude))
                    .second) {
                pois.push_back(poi);
            }
        }
    });
    return pois;
}

std::vector<Waypoint> parseWaypointsFromWpml(const QByteArray &latin1Text)
{
    QByteArray text = latin1Text;
    pugi::xml_document document;
    loadWpmlText(document, text);
    return parseWaypointsFromWpml(document);
}

std::vector<Poi> parsePoisFromWpml(const QByteArray &latin1Text)
{
    QByteArray text = latin1Text;
    pugi::xml_document document;
    loadWpmlText(document, text);
    return parsePoisFromWpml(document);
}

std::optional<Poi> parsePoiLatLonTuple(std::string_view text)
{
    const std::optional<TupleParts> parts = splitTuple(text);
    if (!parts)
        return std::nullopt;
    const std::optional<double> latitude = parseDecimalNumber(trimmed(parts->first));
    const std::optional<double> longitude = parseDecimalNumber(trimmed(parts->second));
    if (!latitude || !longitude)
        return std::nullopt;
    if (*latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 180)
        return std::nullopt;
    Poi poi{*longitude, *latitude, std::nullopt};
    if (parts->third)
        poi.altitude = parseDecimalNumber(trimmed(*parts->third));
    return poi;
}

bool isNullIsland(double latitude, double longitude)
{
    return std::abs(latitude) < 1e-8 && std::abs(longitude) < 1e-8;
}

std::string poiKey(std::optional<qint64> poiIndex, double latitude, double longitude,
                   std::optional<double> altitude)
{
    if (poiIndex)
        return "idx:" + std::to_string(*poiIndex);
    return "coord:" + formatFixed(latitude, 7) + ":" + formatFixed(longitude, 7) + ":" +
           formatFixed(altitude.value_or(0), 2);
}

} // namespace velto::detail
