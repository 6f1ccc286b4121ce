#include "core/kmz/kmz_waypoint_parser.h"

#include "core/kmz/kmz_archive.h"
#include "core/kmz/kmz_text.h"
#include "core/kmz/wpml_route.h"

#include "core/work_interruption.h"

#include <exception>

namespace velto {

KmzInspection KmzWaypointParser::inspect(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    try {
        const std::unique_ptr<detail::KmzArchive> archive = detail::KmzArchive::open(bytes);
        if (!archive)
            return {};
        const std::optional<std::uint64_t> entry = detail::findWaylinesWpmlFile(*archive);
        if (!entry)
            return {};
        if (detail::waylinesPastWaypointCap(*archive, *entry))
            return {true, std::nullopt, true};
        std::optional<QByteArray> text = detail::readArchiveFileAsString(*archive, *entry);
        if (!text)
            return {true, std::nullopt};
        pugi::xml_document document;
        detail::loadWpmlText(document, *text);
        try {
            return {true, detail::countWaypointsInWpml(document)};
        } catch (const detail::TooManyWaypoints &) {
            return {true, std::nullopt, true};
        }
    } catch (const WorkInterrupted &) {
        throw;
    } catch (const std::exception &) {
        // An XML syntax error, or memory running out on a hostile file: not a mission.
        return {};
    }
}

std::optional<int> KmzWaypointParser::countWaypoints(const QByteArray &bytes)
{
    const KmzInspection inspection = inspect(bytes);
    return inspection.hasWaylinesWpml ? inspection.waypointCount : std::nullopt;
}

} // namespace velto
