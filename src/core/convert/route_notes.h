#pragma once

// The texts of route notes: their English form (the command line's language) and the
// helpers the readers share to word what they dropped or changed.

#include "core/convert/route_model.h"

#include <QMap>
#include <QString>

#include <vector>

namespace velto::convert {

// The English text of a note, placeholders filled in. A key without an English text gives
// the key itself.
QString routeNoteEnglish(const RouteNote &note);

// Every key routeNoteEnglish knows, with its English text (the tests compare them with the
// language tables).
const QMap<QString, QString> &routeNoteEnglishTexts();

// A number as notes show it: at most two decimals, no trailing zeros, a point as separator.
QString noteNumber(double value);

// Gathers the waypoints a note applies to, so one note names all of them ("1, 4, 7")
// instead of one note per waypoint. Notes come out in the order their keys first arrived.
class NoteCollector {
public:
    // Waypoint (or row) `number` is one the note `key` applies to.
    void add(const QString &key, int number);
    // A note without waypoint list.
    void add(RouteNote note);
    // Appends the gathered notes, each with a "points" parameter listing its numbers.
    void appendTo(std::vector<RouteNote> &notes) const;

private:
    std::vector<RouteNote> m_plain;
    std::vector<std::pair<QString, std::vector<int>>> m_numbered;
};

} // namespace velto::convert
