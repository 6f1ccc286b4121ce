#include "core/kmz/kmz_mission_details_parser.h"

#include "core/kmz/kmz_text.h"
#include "core/kmz/mission_details_extraction.h"
#include "core/kmz/wpml_route.h"
#include "core/kmz/xml_support.h"
#include "core/work_interruption.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace velto {

namespace detail {

namespace {

bool isHeightName(std::string_view name)
{
    return equalsLowerAscii(name, "executeheight") || equalsLowerAscii(name, "waypointheight") ||
           equalsLowerAscii(name, "ellipsoidheight") || equalsLowerAscii(name, "height") ||
           equalsLowerAscii(name, "heightinmeter");
}

bool isWaypointIndexName(std::string_view name)
{
    const std::string lower = toLowerAscii(name);
    return lower == "index" || lower.find("waypointindex") != std::string::npos;
}

// Two's-complement wrap-around, as a 64-bit integer would on overflow, without undefined
// behaviour.
qint64 plusOne(qint64 value)
{
    return static_cast<qint64>(static_cast<quint64>(value) + 1u);
}

} // namespace

std::optional<MissionGeoPoint> parseCoordinateTuple(std::string_view text)
{
    // Longitude first here, the other way round from a point of interest.
    const std::size_t comma1 = text.find(',');
    if (comma1 == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = text.substr(comma1 + 1);
    const std::size_t comma2 = rest.find(',');
    const std::optional<double> longitude = parseDecimalNumber(trimmed(text.substr(0, comma1)));
    const std::optional<double> latitude = parseDecimalNumber(trimmed(rest.substr(0, comma2)));
    if (!longitude || !latitude)
        return std::nullopt;
    if (*latitude < -90 || *latitude > 90 || *longitude < -180 || *longitude > 180)
        return std::nullopt;
    MissionGeoPoint point{*latitude, *longitude, std::nullopt};
    if (comma2 != std::string_view::npos) {
        const std::string_view tail = rest.substr(comma2 + 1);
        point.altitude = parseDecimalNumber(trimmed(tail.substr(0, tail.find(','))));
    }
    return point;
}

std::optional<MissionGeoPoint> extractPlacemarkPrimaryPoint(const pugi::xml_node &placemark)
{
    std::optional<MissionGeoPoint> found;
    forEachOwnElement(placemark, "Placemark", [&](const pugi::xml_node &element) {
        if (localName(element) != "coordinates")
            return true;
        const std::string text = innerText(element);
        if (text.empty())
            return true;
        // Only the first tuple of each coordinates element is tried.
        std::size_t end = 0;
        while (end < text.size() && !isXmlSpace(text[end]))
            ++end;
        found = parseCoordinateTuple(std::string_view(text).substr(0, end));
        return !found;
    });
    return found;
}

std::optional<qint64> extractWaypointIndex(const pugi::xml_node &placemark)
{
    std::optional<qint64> index;
    forEachOwnElement(placemark, "Placemark", [&](const pugi::xml_node &element) {
        if (!isWaypointIndexName(localName(element)))
            return true;
        index = parseDecimalInteger(innerText(element));
        return !index;
    });
    return index;
}

std::optional<double> extractAltitude(const pugi::xml_node &placemark)
{
    std::optional<double> altitude;
    forEachOwnElement(placemark, "Placemark", [&](const pugi::xml_node &element) {
        if (!isHeightName(localName(element)))
            return true;
        altitude = parseDecimalNumber(innerText(element));
        return !altitude;
    });
    return altitude;
}

std::vector<PoiRef> extractHeadingPoiRefs(const pugi::xml_node &placemark)
{
    std::vector<PoiRef> refs;
    for (const HeadingPoi &found : headingPoisOfPlacemark(placemark)) {
        const Poi &poi = found.poi;
        refs.push_back(
            {MissionGeoPoint{poi.latitude, poi.longitude, poi.altitude}, found.poiIndex});
    }
    return refs;
}

MissionDetailsData parseWpmlDocument(const pugi::xml_document &document)
{
    MissionDetailsData data;
    std::unordered_set<std::string> poiKeys;
    qint64 nextPoiNumber = 1;
    qint64 nextIndex = 1;
    forEachElementNamed(document, "Placemark", [&](const pugi::xml_node &placemark) {
        const std::optional<MissionGeoPoint> point = extractPlacemarkPrimaryPoint(placemark);
        if (!point)
            return;
        if (data.waypoints.size() >= kMaxMissionWaypoints)
            throw TooManyWaypoints();
        const qint64 index = extractWaypointIndex(placemark).value_or(nextIndex);
        MissionWaypointPoint waypoint;
        waypoint.latitude = point->latitude;
        waypoint.longitude = point->longitude;
        waypoint.altitude = extractAltitude(placemark);
        if (!waypoint.altitude)
            waypoint.altitude = point->altitude;
        waypoint.index = index;
        data.waypoints.append(waypoint);

        for (const PoiRef &ref : extractHeadingPoiRefs(placemark)) {
            const std::string key =
                poiKey(ref.poiIndex, ref.point.latitude, ref.point.longitude, ref.point.altitude);
            if (data.pois.size() >= kMaxMissionWaypoints || !poiKeys.insert(key).second)
                continue;
            MissionPoiPoint poi;
            poi.latitude = ref.point.latitude;
            poi.longitude = ref.point.longitude;
            poi.altitude = ref.point.altitude;
            if (ref.poiIndex) {
                poi.label = QStringLiteral("POI %1").arg(plusOne(*ref.poiIndex));
            } else {
                poi.label = QStringLiteral("POI %1").arg(nextPoiNumber);
                nextPoiNumber = plusOne(nextPoiNumber);
            }
            data.pois.append(poi);
        }
        if (index >= nextIndex)
            nextIndex = plusOne(index);
    });
    std::stable_sort(data.waypoints.begin(), data.waypoints.end(),
                     [](const MissionWaypointPoint &a, const MissionWaypointPoint &b) {
                         return a.index < b.index;
                     });
    return data;
}

} // namespace detail

std::optional<MissionDetailsData> KmzMissionDetailsParser::parse(const QByteArray &kmzBytes)
{
    if (kmzBytes.isEmpty())
        return std::nullopt;
    try {
        const std::unique_ptr<detail::KmzArchive> archive = detail::KmzArchive::open(kmzBytes);
        if (!archive)
            return std::nullopt;
        const std::optional<std::uint64_t> entry = detail::findWaylinesWpmlFile(*archive);
        if (!entry)
            return std::nullopt;
        std::optional<QByteArray> text = detail::readArchiveFileAsString(*archive, *entry);
        if (!text)
            return std::nullopt;
        pugi::xml_document document;
        detail::loadWpmlText(document, *text);
        return detail::parseWpmlDocument(document);
    } catch (const WorkInterrupted &) {
        throw;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<MissionDetailsData> KmzMissionDetailsParser::parseWpmlXml(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    try {
        // A byte-order mark is not part of the document; see readArchiveFileAsString.
        QByteArray utf8 = (text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text).toUtf8();
        pugi::xml_document document;
        detail::loadXml(document, utf8, pugi::encoding_utf8);
        return detail::parseWpmlDocument(document);
    } catch (const WorkInterrupted &) {
        throw;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace velto
