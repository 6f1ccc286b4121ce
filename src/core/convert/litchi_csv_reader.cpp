#include "core/convert/route_notes.h"
#include "core/convert/route_reader_support.h"
#include "core/convert/route_readers.h"

#include "core/kmz/kmz_archive.h"
#include "core/kmz/xml_support.h"
#include "core/work_interruption.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <string>

namespace velto::convert {

namespace {

constexpr double kMetresPerFoot = 0.3048;
constexpr int kActionColumns = 15;

// Litchi's action type numbers.
enum LitchiAction {
    kNoAction = -1,
    kStayFor = 0, // milliseconds
    kTakePhoto = 1,
    kStartRecording = 2,
    kStopRecording = 3,
    kRotateAircraft = 4, // degrees, 0..360
    kTiltCamera = 5,     // degrees
};

using Record = std::vector<std::string>;

// RFC 4180 records: quoted fields may hold commas, quotes ("") and line breaks; a record
// ends at LF, CRLF or CR. Blank lines give no record.
std::vector<Record> parseCsv(const QByteArray &text)
{
    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    const auto endField = [&] {
        record.push_back(std::move(field));
        field.clear();
        fieldStarted = false;
    };
    const auto endRecord = [&] {
        if (fieldStarted || !record.empty())
            endField();
        if (!(record.size() == 1 && record.front().empty()) && !record.empty())
            records.push_back(std::move(record));
        record.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            endField();
            fieldStarted = true; // a trailing comma still ends in an empty field
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRecord();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    endRecord();
    return records;
}

std::string lowerTrimmed(const std::string &text)
{
    std::string out(velto::detail::trimmed(text));
    for (char &c : out)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

class Row {
public:
    Row(const QHash<QString, int> &columns, const Record &record)
        : m_columns(columns)
        , m_record(record)
    {
    }
    std::optional<double> number(const char *column) const
    {
        const int index = m_columns.value(QString::fromLatin1(column), -1);
        if (index < 0 || index >= static_cast<int>(m_record.size()))
            return std::nullopt;
        const std::optional<double> value = detail::numberOf(m_record[index]);
        if (value && !std::isfinite(*value))
            return std::nullopt;
        return value;
    }
    // The column in metres when present in metres or in feet.
    std::optional<double> metres(const char *stem, bool *feet) const
    {
        if (std::optional<double> value = number((std::string(stem) + "(m)").c_str()))
            return value;
        if (std::optional<double> value = number((std::string(stem) + "(ft)").c_str())) {
            *feet = true;
            return *value * kMetresPerFoot;
        }
        return std::nullopt;
    }

private:
    const QHash<QString, int> &m_columns;
    const Record &m_record;
};

// A code column's whole number, or `fallback` when absent or not a small whole number.
int codeOf(std::optional<double> value, int fallback)
{
    if (!value || *value < -1000 || *value > 1000 || *value != std::floor(*value))
        return fallback;
    return static_cast<int>(*value);
}

double signedDegrees(double degrees)
{
    double value = std::fmod(degrees, 360.0);
    if (value > 180)
        value -= 360;
    else if (value <= -180)
        value += 360;
    return value;
}

void readActions(const Row &row, int waypoint, RoutePoint &point, NoteCollector &notes)
{
    for (int n = 1; n <= kActionColumns; ++n) {
        const std::optional<double> type = row.number(("actiontype" + std::to_string(n)).c_str());
        if (!type || codeOf(type, 0) == kNoAction)
            continue;
        const double param = row.number(("actionparam" + std::to_string(n)).c_str()).value_or(0);
        switch (codeOf(type, -2)) {
        case kStayFor:
            point.actions.push_back({RouteAction::Kind::Hover, std::max(0.0, param) / 1000});
            break;
        case kTakePhoto:
            point.actions.push_back({RouteAction::Kind::TakePhoto, 0});
            break;
        case kStartRecording:
            point.actions.push_back({RouteAction::Kind::StartRecord, 0});
            break;
        case kStopRecording:
            point.actions.push_back({RouteAction::Kind::StopRecord, 0});
            break;
        case kRotateAircraft:
            point.actions.push_back({RouteAction::Kind::RotateYaw, signedDegrees(param)});
            break;
        case kTiltCamera:
            point.actions.push_back({RouteAction::Kind::GimbalPitch, param});
            break;
        default:
            notes.add(QStringLiteral("routeNoteActionIgnored"), waypoint);
        }
    }
}

} // namespace

std::optional<ImportedRoute> readLitchiCsvRoute(const QByteArray &csvText)
{
    const std::vector<Record> records = parseCsv(velto::detail::withoutUtf8Bom(csvText));
    if (records.empty())
        return std::nullopt;
    QHash<QString, int> columns;
    for (std::size_t i = 0; i < records.front().size(); ++i)
        columns.insert(QString::fromStdString(lowerTrimmed(records.front()[i])),
                       static_cast<int>(i));
    if (!columns.contains(QStringLiteral("latitude")) ||
        !columns.contains(QStringLiteral("longitude")))
        return std::nullopt;

    ImportedRoute route;
    NoteCollector notes;
    bool feet = false;
    bool aboveGround = false;
    for (std::size_t r = 1; r < records.size(); ++r) {
        throwIfWorkInterrupted();
        const Row row(columns, records[r]);
        const std::optional<double> latitude = row.number("latitude");
        const std::optional<double> longitude = row.number("longitude");
        if (!latitude || !longitude || !detail::isValidPosition(*latitude, *longitude)) {
            notes.add(QStringLiteral("routeNoteRowsSkipped"), static_cast<int>(r) + 1);
            continue;
        }
        const int waypoint = static_cast<int>(route.points.size()) + 1;
        RoutePoint point;
        point.latitude = *latitude;
        point.longitude = *longitude;
        const bool groundMode = codeOf(row.number("altitudemode"), 0) == 1;
        if (const std::optional<double> height = row.metres("altitude", &feet)) {
            point.height = *height;
            point.reference = HeightReference::TakeOff;
            aboveGround = aboveGround || groundMode;
        }
        if (const std::optional<double> heading = row.number("heading(deg)"))
            point.heading = signedDegrees(*heading);
        if (const std::optional<double> speed = row.number("speed(m/s)"); speed && *speed > 0)
            point.speed = *speed; // 0 is Litchi's "cruising speed"
        if (row.metres("curvesize", &feet).value_or(0) > 0.2)
            notes.add(QStringLiteral("routeNoteCurvesIgnored"), waypoint);
        if (codeOf(row.number("rotationdir"), 0) == 1)
            notes.add(QStringLiteral("routeNoteRotationIgnored"), waypoint);

        const std::optional<double> poiLatitude = row.number("poi_latitude");
        const std::optional<double> poiLongitude = row.number("poi_longitude");
        if (poiLatitude && poiLongitude && !(*poiLatitude == 0 && *poiLongitude == 0) &&
            detail::isValidPosition(*poiLatitude, *poiLongitude)) {
            point.poi = RoutePoi{*poiLatitude, *poiLongitude,
                                 row.metres("poi_altitude", &feet).value_or(0)};
            aboveGround = aboveGround || codeOf(row.number("poi_altitudemode"), 0) == 1;
        }

        const int gimbalMode = codeOf(row.number("gimbalmode"), 0);
        if (gimbalMode == 1) {
            notes.add(QStringLiteral("routeNoteGimbalFocusIgnored"), waypoint);
        } else if (gimbalMode == 2) {
            if (const std::optional<double> pitch = row.number("gimbalpitchangle")) {
                point.actions.push_back({RouteAction::Kind::GimbalPitch, *pitch});
                notes.add(QStringLiteral("routeNoteGimbalAtWaypoint"), waypoint);
            }
        }
        readActions(row, waypoint, point, notes);
        if (row.number("photo_timeinterval").value_or(-1) > 0 ||
            row.number("photo_distinterval").value_or(-1) > 0)
            notes.add(QStringLiteral("routeNotePhotoIntervalIgnored"), waypoint);
        route.points.push_back(std::move(point));
    }
    if (feet)
        notes.add({QStringLiteral("routeNoteFeetConverted"), {}});
    if (aboveGround)
        notes.add({QStringLiteral("routeNoteGroundHeights"), {}});
    notes.appendTo(route.notes);
    return route;
}

} // namespace velto::convert
