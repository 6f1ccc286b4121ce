#pragma once

// A route read from another planner's file, before it becomes a DJI waypoint mission.

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace velto::convert {

// What a point's height is measured from.
enum class HeightReference {
    None,     // the source gives no usable height: the default height applies
    TakeOff,  // metres above the take-off point (or above ground, taken as the same)
    SeaLevel, // metres above sea level: made relative before writing
};

// A waypoint action the missions carry over; values in the units of the mission file.
struct RouteAction {
    enum class Kind { Hover, TakePhoto, StartRecord, StopRecord, RotateYaw, GimbalPitch };
    Kind kind = Kind::TakePhoto;
    double value = 0; // seconds (Hover), degrees (RotateYaw -180..180, GimbalPitch)
    friend bool operator==(const RouteAction &, const RouteAction &) = default;
};

struct RoutePoi {
    double latitude = 0;
    double longitude = 0;
    double height = 0; // metres above the take-off point
    friend bool operator==(const RoutePoi &, const RoutePoi &) = default;
};

struct RoutePoint {
    double latitude = 0;
    double longitude = 0;
    std::optional<double> height;
    HeightReference reference = HeightReference::None;
    std::optional<double> speed;   // m/s
    std::optional<double> heading; // degrees, -180..180, 0 = north
    std::optional<RoutePoi> poi;
    std::vector<RouteAction> actions;

    // Whether thinning a dense path may drop it without losing what the source asked for.
    bool isPlain() const { return !speed && !heading && !poi && actions.empty(); }
};

// Something dropped or changed on the way, for the user to read. `key` names the text in
// the language tables (see routeNoteEnglish for the English form); `params` fill its
// "{name}" placeholders.
struct RouteNote {
    QString key;
    QList<std::pair<QString, QString>> params;
    friend bool operator==(const RouteNote &, const RouteNote &) = default;
};

struct ImportedRoute {
    std::vector<RoutePoint> points;
    std::vector<RouteNote> notes;
};

} // namespace velto::convert
