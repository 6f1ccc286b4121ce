#include "core/convert/wpml_mission_writer.h"

#include "core/kmz/archive_writer.h"

#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

namespace velto::convert {

namespace {

constexpr const char *kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:wpml=\"http://www.dji.com/wpmz/1.0.6\">\n"
    "  <Document>\n";
constexpr const char *kFooter = "  </Document>\n</kml>\n";

// The shortest text that reads back as the same double.
std::string number(double value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::string element(int depth, const std::string &name, const std::string &value)
{
    return std::string(static_cast<std::size_t>(depth) * 2, ' ') + "<wpml:" + name + ">" + value +
           "</wpml:" + name + ">\n";
}

std::string missionConfig(const MissionFileSettings &settings)
{
    return "    <wpml:missionConfig>\n" + element(3, "flyToWaylineMode", "safely") +
           element(3, "finishAction", "goHome") + element(3, "exitOnRCLost", "executeLostAction") +
           element(3, "executeRCLostAction", "goBack") +
           element(3, "globalTransitionalSpeed", number(settings.speed)) +
           "      <wpml:droneInfo>\n" + element(4, "droneEnumValue", "68") +
           element(4, "droneSubEnumValue", "0") + "      </wpml:droneInfo>\n" +
           "    </wpml:missionConfig>\n";
}

double distanceMetres(const RoutePoint &a, const RoutePoint &b)
{
    constexpr double kRadius = 6371008.8;
    const double toRadians = std::numbers::pi / 180;
    const double dLatitude = (b.latitude - a.latitude) * toRadians;
    const double dLongitude = (b.longitude - a.longitude) * toRadians;
    const double h = std::sin(dLatitude / 2) * std::sin(dLatitude / 2) +
                     std::cos(a.latitude * toRadians) * std::cos(b.latitude * toRadians) *
                         std::sin(dLongitude / 2) * std::sin(dLongitude / 2);
    const double ground = 2 * kRadius * std::asin(std::min(1.0, std::sqrt(h)));
    const double climb = b.height.value_or(0) - a.height.value_or(0);
    return std::sqrt(ground * ground + climb * climb);
}

std::string actionParameters(const RouteAction &action)
{
    switch (action.kind) {
    case RouteAction::Kind::Hover:
        return element(7, "hoverTime", number(action.value));
    case RouteAction::Kind::TakePhoto:
    case RouteAction::Kind::StartRecord:
    case RouteAction::Kind::StopRecord:
        return element(7, "payloadPositionIndex", "0");
    case RouteAction::Kind::RotateYaw:
        return element(7, "aircraftHeading", number(action.value)) +
               element(7, "aircraftPathMode", "clockwise");
    case RouteAction::Kind::GimbalPitch:
        return element(7, "gimbalHeadingYawBase", "aircraft") +
               element(7, "gimbalRotateMode", "absoluteAngle") +
               element(7, "gimbalPitchRotateEnable", "1") +
               element(7, "gimbalPitchRotateAngle", number(action.value)) +
               element(7, "gimbalRollRotateEnable", "0") +
               element(7, "gimbalRollRotateAngle", "0") + element(7, "gimbalYawRotateEnable", "0") +
               element(7, "gimbalYawRotateAngle", "0") + element(7, "gimbalRotateTimeEnable", "0") +
               element(7, "gimbalRotateTime", "0") + element(7, "payloadPositionIndex", "0");
    }
    return {};
}

const char *actuatorName(RouteAction::Kind kind)
{
    switch (kind) {
    case RouteAction::Kind::Hover:
        return "hover";
    case RouteAction::Kind::TakePhoto:
        return "takePhoto";
    case RouteAction::Kind::StartRecord:
        return "startRecord";
    case RouteAction::Kind::StopRecord:
        return "stopRecord";
    case RouteAction::Kind::RotateYaw:
        return "rotateYaw";
    case RouteAction::Kind::GimbalPitch:
        return "gimbalRotate";
    }
    return "";
}

std::string actionGroup(const RoutePoint &point, int index, int *actionId)
{
    std::string text =
        "        <wpml:actionGroup>\n" + element(5, "actionGroupId", std::to_string(index)) +
        element(5, "actionGroupStartIndex", std::to_string(index)) +
        element(5, "actionGroupEndIndex", std::to_string(index)) +
        element(5, "actionGroupMode", "sequence") + "          <wpml:actionTrigger>\n" +
        element(6, "actionTriggerType", "reachPoint") + "          </wpml:actionTrigger>\n";
    for (const RouteAction &action : point.actions) {
        text += "          <wpml:action>\n" +
                element(6, "actionId", std::to_string((*actionId)++)) +
                element(6, "actionActuatorFunc", actuatorName(action.kind)) +
                "            <wpml:actionActuatorFuncParam>\n" + actionParameters(action) +
                "            </wpml:actionActuatorFuncParam>\n          </wpml:action>\n";
    }
    return text + "        </wpml:actionGroup>\n";
}

std::string headingParam(const RoutePoint &point, std::map<std::string, int> &poiIndexes)
{
    std::string mode = "followWayline";
    std::string angle = "0";
    std::string enable = "0";
    std::string poi = "0.000000,0.000000,0.000000";
    int poiIndex = 0;
    if (point.poi) {
        mode = "towardPOI";
        poi = number(point.poi->latitude) + "," + number(point.poi->longitude) + "," +
              number(point.poi->height);
        poiIndex = poiIndexes.emplace(poi, static_cast<int>(poiIndexes.size())).first->second;
    } else if (point.heading) {
        mode = "smoothTransition";
        angle = number(*point.heading);
        enable = "1";
    }
    return "        <wpml:waypointHeadingParam>\n" + element(5, "waypointHeadingMode", mode) +
           element(5, "waypointHeadingAngle", angle) + element(5, "waypointPoiPoint", poi) +
           element(5, "waypointHeadingAngleEnable", enable) +
           element(5, "waypointHeadingPathMode", "followBadArc") +
           element(5, "waypointHeadingPoiIndex", std::to_string(poiIndex)) +
           "        </wpml:waypointHeadingParam>\n";
}

} // namespace

namespace detail {

QByteArray templateKml(const MissionFileSettings &settings)
{
    const std::string created = std::to_string(settings.createdMs);
    const std::string text = kHeader + element(2, "author", "veltoLink") +
                             element(2, "createTime", created) + element(2, "updateTime", created) +
                             missionConfig(settings) + kFooter;
    return QByteArray::fromStdString(text);
}

QByteArray waylinesWpml(const std::vector<RoutePoint> &waypoints,
                        const MissionFileSettings &settings)
{
    double distance = 0;
    double duration = 0;
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        const double leg = distanceMetres(waypoints[i - 1], waypoints[i]);
        distance += leg;
        duration += leg / waypoints[i - 1].speed.value_or(settings.speed);
    }
    std::string text =
        kHeader + missionConfig(settings) + "    <Folder>\n" + element(3, "templateId", "0") +
        element(3, "executeHeightMode", "relativeToStartPoint") + element(3, "waylineId", "0") +
        element(3, "distance", number(std::round(distance * 10) / 10)) +
        element(3, "duration", number(std::round(duration * 10) / 10)) +
        element(3, "autoFlightSpeed", number(settings.speed));
    std::map<std::string, int> poiIndexes;
    int actionId = 0;
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        const RoutePoint &point = waypoints[i];
        const int index = static_cast<int>(i);
        text += "      <Placemark>\n        <Point>\n          <coordinates>" +
                number(point.longitude) + "," + number(point.latitude) +
                "</coordinates>\n        </Point>\n" + element(4, "index", std::to_string(index)) +
                element(4, "executeHeight", number(point.height.value_or(0))) +
                element(4, "waypointSpeed", number(point.speed.value_or(settings.speed))) +
                headingParam(point, poiIndexes) + "        <wpml:waypointTurnParam>\n" +
                element(5, "waypointTurnMode", "toPointAndStopWithDiscontinuityCurvature") +
                element(5, "waypointTurnDampingDist", "0") + "        </wpml:waypointTurnParam>\n" +
                element(4, "useStraightLine", "1");
        if (!point.actions.empty())
            text += actionGroup(point, index, &actionId);
        text += "      </Placemark>\n";
    }
    text += std::string("    </Folder>\n") + kFooter;
    return QByteArray::fromStdString(text);
}

} // namespace detail

QByteArray writeWpmlMission(const std::vector<RoutePoint> &waypoints,
                            const MissionFileSettings &settings)
{
    const long long seconds = settings.createdMs / 1000;
    velto::detail::ArchiveWriter writer;
    writer.addFile("wpmz/template.kml", detail::templateKml(settings), seconds);
    writer.addFile("wpmz/waylines.wpml", detail::waylinesWpml(waypoints, settings), seconds);
    return writer.close();
}

} // namespace velto::convert
