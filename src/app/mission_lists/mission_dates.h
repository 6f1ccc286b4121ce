#pragma once

#include <QDateTime>
#include <QString>

namespace velto::app {

// The age of `time` as both mission lists show it ("now", "1 min ago", "3 hours ago",
// ...), counted in whole units from `now`; months are 30 days and years 365 days. A time
// in the future reads "now". Texts come from the interface language in force.
QString formatDate(const QDateTime &time, const QDateTime &now = QDateTime::currentDateTime());

// "dd/MM/yyyy HH:mm:ss" from the time's own fields, e.g. "05/03/2024 09:07:02".
QString formatDateTimeExact(const QDateTime &time);

} // namespace velto::app
