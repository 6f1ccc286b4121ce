#include "core/convert/route_notes.h"
#include "core/convert/route_reader_support.h"
#include "core/convert/route_readers.h"

#include "core/kmz/kmz_archive.h"
#include "core/kmz/kmz_text.h"
#include "core/kmz/xml_support.h"

#include <string>

namespace velto::convert {

namespace {

using velto::detail::innerText;
using velto::detail::isXmlSpace;
using velto::detail::localName;

HeightReference referenceOf(const pugi::xml_node &geometry, bool *aboveGround)
{
    const pugi::xml_node mode = detail::childNamed(geometry, "altitudeMode");
    const std::string value = mode ? innerText(mode) : std::string();
    if (value == "absolute")
        return HeightReference::SeaLevel;
    if (value == "relativeToGround" || value == "relativeToSeaFloor") {
        *aboveGround = true;
        return HeightReference::TakeOff;
    }
    return HeightReference::None;
}

// "lon,lat[,alt]" tuples separated by white space; white space after a comma is allowed.
std::vector<std::string> tuplesOf(const std::string &text)
{
    std::vector<std::string> tuples;
    std::string current;
    bool afterComma = false;
    for (char c : text) {
        if (isXmlSpace(c)) {
            if (afterComma)
                continue;
            if (!current.empty())
                tuples.push_back(std::move(current));
            current.clear();
            continue;
        }
        afterComma = c == ',';
        current += c;
    }
    if (!current.empty())
        tuples.push_back(std::move(current));
    return tuples;
}

struct KmlReading {
    ImportedRoute route;
    int parts = 0;
    int ignoredShapes = 0;
    int invalidPoints = 0;
    bool aboveGround = false;
};

void readGeometry(const pugi::xml_node &geometry, KmlReading &reading)
{
    const pugi::xml_node coordinates = detail::childNamed(geometry, "coordinates");
    if (!coordinates)
        return;
    const HeightReference reference = referenceOf(geometry, &reading.aboveGround);
    bool any = false;
    for (const std::string &tuple : tuplesOf(innerText(coordinates))) {
        const QList<QByteArray> fields = QByteArray::fromStdString(tuple).split(',');
        const std::optional<double> longitude =
            fields.size() >= 2 ? detail::numberOf(fields[0].toStdString()) : std::nullopt;
        const std::optional<double> latitude =
            fields.size() >= 2 ? detail::numberOf(fields[1].toStdString()) : std::nullopt;
        if (!latitude || !longitude || !detail::isValidPosition(*latitude, *longitude)) {
            ++reading.invalidPoints;
            continue;
        }
        RoutePoint point;
        point.latitude = *latitude;
        point.longitude = *longitude;
        if (reference != HeightReference::None && fields.size() >= 3) {
            if (const std::optional<double> altitude = detail::numberOf(fields[2].toStdString())) {
                point.height = *altitude;
                point.reference = reference;
            }
        }
        reading.route.points.push_back(point);
        any = true;
    }
    if (any)
        ++reading.parts;
}

} // namespace

std::optional<ImportedRoute> readKmlRoute(const QByteArray &kmlText)
{
    QByteArray text = kmlText;
    pugi::xml_document document;
    if (!detail::loadRouteXml(document, text, "kml"))
        return std::nullopt;
    KmlReading reading;
    velto::detail::forEachDescendantElement(document, [&](const pugi::xml_node &element) {
        const std::string_view name = localName(element);
        if (name == "LineString" || name == "Point") {
            readGeometry(element, reading);
        } else if (name == "Polygon" || name == "Track" || name == "MultiTrack" ||
                   name == "Model") {
            ++reading.ignoredShapes;
        } else if (name == "LinearRing") {
            const std::string_view parent = localName(element.parent());
            if (parent != "outerBoundaryIs" && parent != "innerBoundaryIs")
                ++reading.ignoredShapes;
        }
        return true;
    });

    NoteCollector notes;
    if (reading.parts > 1)
        notes.add({QStringLiteral("routeNotePartsJoined"),
                   {{QStringLiteral("count"), QString::number(reading.parts)}}});
    if (reading.aboveGround)
        notes.add({QStringLiteral("routeNoteGroundHeights"), {}});
    if (reading.invalidPoints > 0)
        notes.add({QStringLiteral("routeNotePointsSkipped"),
                   {{QStringLiteral("count"), QString::number(reading.invalidPoints)}}});
    if (reading.ignoredShapes > 0)
        notes.add({QStringLiteral("routeNoteShapesIgnored"),
                   {{QStringLiteral("count"), QString::number(reading.ignoredShapes)}}});
    notes.appendTo(reading.route.notes);
    return std::move(reading.route);
}

std::optional<ImportedRoute> readKmzRoute(const QByteArray &kmzBytes)
{
    const std::unique_ptr<velto::detail::KmzArchive> archive =
        velto::detail::KmzArchive::open(kmzBytes);
    if (!archive || velto::detail::findWaylinesWpmlFile(*archive))
        return std::nullopt;
    const std::optional<std::uint64_t> entry = archive->findEntryBySuffix(".kml", true);
    if (!entry)
        return std::nullopt;
    const std::optional<QByteArray> content = archive->readEntry(*entry);
    if (!content)
        return std::nullopt;
    return readKmlRoute(*content);
}

} // namespace velto::convert
