#include "app/mission_lists/mission_dates.h"

#include "l10n/app_localizations.h"

namespace velto::app {

namespace {

QString counted(const char *key, qint64 value)
{
    return l10n::tr(QString::fromLatin1(key), {{QStringLiteral("value"), QString::number(value)}});
}

} // namespace

QString formatDate(const QDateTime &time, const QDateTime &now)
{
    const qint64 elapsedMs = time.msecsTo(now);
    const qint64 seconds = elapsedMs / 1000;
    if (elapsedMs < 0 || seconds < 45)
        return QStringLiteral("now");
    const qint64 minutes = seconds / 60;
    if (minutes < 2)
        return QStringLiteral("1 min ago");
    if (minutes < 60)
        return counted("minsAgo", minutes);
    const qint64 hours = minutes / 60;
    if (hours < 2)
        return l10n::tr(QStringLiteral("oneHourAgo"));
    if (hours < 24)
        return counted("hoursAgo", hours);
    const qint64 days = hours / 24;
    if (days < 2)
        return l10n::tr(QStringLiteral("oneDayAgo"));
    if (days < 30)
        return counted("daysAgo", days);
    const qint64 months = days / 30;
    if (months < 2)
        return l10n::tr(QStringLiteral("oneMonthAgo"));
    if (months < 12)
        return counted("monthsAgo", months);
    const qint64 years = days / 365;
    if (years < 2)
        return l10n::tr(QStringLiteral("oneYearAgo"));
    return counted("yearsAgo", years);
}

QString formatDateTimeExact(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return QStringLiteral("%1/%2/%3 %4:%5:%6")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(clock.hour(), 2, 10, QLatin1Char('0'))
        .arg(clock.minute(), 2, 10, QLatin1Char('0'))
        .arg(clock.second(), 2, 10, QLatin1Char('0'));
}

} // namespace velto::app
