#include "core/convert/route_notes.h"
#include "core/convert/route_reader_support.h"
#include "core/convert/route_readers.h"

#include "core/kmz/xml_support.h"

namespace velto::convert {

namespace {

using velto::detail::localName;

// One point from a wpt, rtept or trkpt element; false when its position is invalid.
bool readPoint(const pugi::xml_node &element, std::vector<RoutePoint> &points)
{
    const std::optional<double> latitude = detail::numberOf(element.attribute("lat").value());
    const std::optional<double> longitude = detail::numberOf(element.attribute("lon").value());
    if (!latitude || !longitude || !detail::isValidPosition(*latitude, *longitude))
        return false;
    RoutePoint point;
    point.latitude = *latitude;
    point.longitude = *longitude;
    if (const pugi::xml_node elevation = detail::childNamed(element, "ele")) {
        if (const std::optional<double> value =
                detail::numberOf(velto::detail::innerText(elevation))) {
            point.height = *value;
            point.reference = HeightReference::SeaLevel;
        }
    }
    points.push_back(point);
    return true;
}

} // namespace

std::optional<ImportedRoute> readGpxRoute(const QByteArray &gpxText)
{
    QByteArray text = gpxText;
    pugi::xml_document document;
    if (!detail::loadRouteXml(document, text, "gpx"))
        return std::nullopt;
    ImportedRoute route;
    std::vector<RoutePoint> separate;
    int parts = 0;
    int invalid = 0;
    int separateInvalid = 0;
    const auto readList = [&](const pugi::xml_node &list, std::string_view pointName) {
        bool any = false;
        for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element || localName(child) != pointName)
                continue;
            if (readPoint(child, route.points))
                any = true;
            else
                ++invalid;
        }
        if (any)
            ++parts;
    };
    for (pugi::xml_node child = document.document_element().first_child(); child;
         child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string_view name = localName(child);
        if (name == "wpt") {
            if (!readPoint(child, separate))
                ++separateInvalid;
        } else if (name == "rte") {
            readList(child, "rtept");
        } else if (name == "trk") {
            for (pugi::xml_node segment = child.first_child(); segment;
                 segment = segment.next_sibling()) {
                if (segment.type() == pugi::node_element && localName(segment) == "trkseg")
                    readList(segment, "trkpt");
            }
        }
    }

    NoteCollector notes;
    if (route.points.empty()) {
        route.points = std::move(separate);
        invalid = separateInvalid;
    } else if (!separate.empty()) {
        notes.add({QStringLiteral("routeNoteGpxWaypointsIgnored"),
                   {{QStringLiteral("count"), QString::number(separate.size())}}});
    }
    if (parts > 1)
        notes.add({QStringLiteral("routeNotePartsJoined"),
                   {{QStringLiteral("count"), QString::number(parts)}}});
    if (invalid > 0)
        notes.add({QStringLiteral("routeNotePointsSkipped"),
                   {{QStringLiteral("count"), QString::number(invalid)}}});
    notes.appendTo(route.notes);
    return route;
}

} // namespace velto::convert
