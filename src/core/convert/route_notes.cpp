#include "core/convert/route_notes.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace velto::convert {

const QMap<QString, QString> &routeNoteEnglishTexts()
{
    static const QMap<QString, QString> texts = {
        {QStringLiteral("routeNoteNoHeights"),
         QStringLiteral("The file gives no heights: every waypoint flies {height} m above the "
                        "take-off point.")},
        {QStringLiteral("routeNoteMissingHeights"),
         QStringLiteral("Waypoints without a height fly {height} m above the take-off point: "
                        "{points}.")},
        {QStringLiteral("routeNoteHeightsFromFirstPoint"),
         QStringLiteral("Heights above sea level were made relative to the first point "
                        "({altitude} m above sea level), taken as the take-off point.")},
        {QStringLiteral("routeNoteHeightsFromTakeOff"),
         QStringLiteral("Heights above sea level were made relative to the take-off altitude of "
                        "{altitude} m.")},
        {QStringLiteral("routeNoteGroundHeights"),
         QStringLiteral("Heights above the ground were taken as heights above the take-off "
                        "point.")},
        {QStringLiteral("routeNoteHeightClamped"),
         QStringLiteral("Heights outside {min} to {max} m were brought within that range at "
                        "waypoints {points}.")},
        {QStringLiteral("routeNoteLowHeights"),
         QStringLiteral("Waypoints less than {height} m above the take-off point (check the "
                        "terrain): {points}.")},
        {QStringLiteral("routeNoteSpeedClamped"),
         QStringLiteral("Speeds outside {min} to {max} m/s were brought within that range at "
                        "waypoints {points}.")},
        {QStringLiteral("routeNoteThinned"),
         QStringLiteral("{from} points were thinned to {to} waypoints (tolerance {tolerance} m).")},
        {QStringLiteral("routeNoteToleranceRaised"),
         QStringLiteral("The tolerance was raised to {tolerance} m to keep at most {max} "
                        "waypoints.")},
        {QStringLiteral("routeNoteDetailsThinned"),
         QStringLiteral("Thinning also dropped points with actions, speeds, headings or points "
                        "of interest: {count}.")},
        {QStringLiteral("routeNoteActionIgnored"),
         QStringLiteral("Unknown Litchi actions were ignored at waypoints {points}.")},
        {QStringLiteral("routeNoteCurvesIgnored"),
         QStringLiteral("Curved turns were ignored: the drone flies straight to waypoints "
                        "{points}.")},
        {QStringLiteral("routeNoteRotationIgnored"),
         QStringLiteral("Rotation directions were ignored at waypoints {points}.")},
        {QStringLiteral("routeNotePhotoIntervalIgnored"),
         QStringLiteral("Photo intervals were ignored at waypoints {points}.")},
        {QStringLiteral("routeNoteGimbalFocusIgnored"),
         QStringLiteral("Keeping the camera on the point of interest was ignored at waypoints "
                        "{points}.")},
        {QStringLiteral("routeNoteGimbalAtWaypoint"),
         QStringLiteral("The gimbal pitch is set on reaching waypoints {points} instead of "
                        "changing gradually.")},
        {QStringLiteral("routeNoteRowsSkipped"),
         QStringLiteral("Rows without a valid latitude and longitude were skipped: {points}.")},
        {QStringLiteral("routeNotePointsSkipped"),
         QStringLiteral("Points with invalid coordinates were skipped: {count}.")},
        {QStringLiteral("routeNoteFeetConverted"),
         QStringLiteral("Feet were converted to metres.")},
        {QStringLiteral("routeNoteShapesIgnored"),
         QStringLiteral("Shapes other than paths and points were ignored: {count}.")},
        {QStringLiteral("routeNotePartsJoined"),
         QStringLiteral("{count} paths and points were joined in file order.")},
        {QStringLiteral("routeNoteGpxWaypointsIgnored"),
         QStringLiteral("{count} separate waypoints were ignored: the routes and tracks were "
                        "used.")},
        {QStringLiteral("routeErrorUnreadable"),
         QStringLiteral("{file} cannot be read as a KML, GPX or Litchi CSV route.")},
        {QStringLiteral("routeErrorNoPoints"), QStringLiteral("{file} holds no route points.")},
        {QStringLiteral("routeErrorAlreadyMission"),
         QStringLiteral("{file} is already a DJI waypoint mission: it can be sent as it is.")},
        {QStringLiteral("routeErrorCannotOpen"), QStringLiteral("{file} cannot be opened.")},
        {QStringLiteral("routeErrorUnknownType"),
         QStringLiteral("{file} is not a .kml, .kmz, .gpx or .csv file.")},
    };
    return texts;
}

QString routeNoteEnglish(const RouteNote &note)
{
    QString text = routeNoteEnglishTexts().value(note.key, note.key);
    for (const auto &[name, value] : note.params)
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value);
    return text;
}

QString noteNumber(double value)
{
    const double rounded = std::round(value * 100) / 100;
    QString text = QString::number(rounded, 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

void NoteCollector::add(const QString &key, int number)
{
    auto found = std::find_if(m_numbered.begin(), m_numbered.end(),
                              [&](const auto &entry) { return entry.first == key; });
    if (found == m_numbered.end()) {
        m_numbered.push_back({key, {number}});
        return;
    }
    if (found->second.back() != number)
        found->second.push_back(number);
}

void NoteCollector::add(RouteNote note)
{
    if (std::find(m_plain.begin(), m_plain.end(), note) == m_plain.end())
        m_plain.push_back(std::move(note));
}

void NoteCollector::appendTo(std::vector<RouteNote> &notes) const
{
    // Long lists name the first few: the rest adds nothing a user can act on.
    constexpr std::size_t kListed = 12;
    notes.insert(notes.end(), m_plain.begin(), m_plain.end());
    for (const auto &[key, numbers] : m_numbered) {
        QStringList listed;
        for (std::size_t i = 0; i < numbers.size() && i < kListed; ++i)
            listed << QString::number(numbers[i]);
        QString points = listed.join(QStringLiteral(", "));
        if (numbers.size() > kListed)
            points += QStringLiteral(", … (%1)").arg(numbers.size());
        notes.push_back({key, {{QStringLiteral("points"), points}}});
    }
}

} // namespace velto::convert
