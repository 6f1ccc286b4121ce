#include "transports/ios/afc_output.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace velto::afc {

namespace {

QString withoutTrailingWhitespace(const QString &line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    return line.left(end);
}

QString withoutLeadingWhitespace(const QString &line)
{
    qsizetype start = 0;
    while (start < line.size() && line.at(start).isSpace())
        ++start;
    return line.mid(start);
}

std::optional<qint64> jsonInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    // Nanosecond times need all 64 bits: Qt keeps integral JSON numbers as qint64, so
    // read them as such before falling back to the double.
    constexpr qint64 kNotIntegral = std::numeric_limits<qint64>::min();
    const qint64 exact = value.toInteger(kNotIntegral);
    if (exact != kNotIntegral)
        return exact;
    const double number = std::trunc(value.toDouble());
    if (!std::isfinite(number) || std::fabs(number) >= 9.2e18)
        return std::nullopt;
    return static_cast<qint64>(number);
}

} // namespace

const QRegularExpression &ansiEscapePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\x1B\\[[0-9;]*[A-Za-z]"));
    return pattern;
}

const QRegularExpression &longLsPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\S+\\s+\\d+\\s+\\S+\\s+\\S+\\s+\\d+\\s+\\d{2}\\s+\\w{3}\\s+\\d{4}\\s+"
                       "\\d{2}:\\d{2}:\\d{2}\\s+(.*)$"));
    return pattern;
}

const QRegularExpression &uuidPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
    return pattern;
}

QString deviceIdForUdid(const QString &udid)
{
    return QLatin1String(kDeviceIdPrefix) + udid;
}

QString extractUdid(const QString &deviceId)
{
    const QLatin1String prefix(kDeviceIdPrefix);
    return deviceId.startsWith(prefix) ? deviceId.mid(prefix.size()) : deviceId;
}

QString quote(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QStringList splitCommandArgs(const QString &command)
{
    QStringList words;
    QString current;
    bool quoted = false;
    const qsizetype length = command.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = command.at(i);
        if (c == QLatin1Char('\\') && i + 1 < length) {
            const QChar next = command.at(i + 1);
            if (next == QLatin1Char('"')) {
                current += next;
                ++i;
                continue;
            }
            if (next == QLatin1Char('\\')) {
                // A doubled backslash stays doubled; taking both here keeps the second
                // one from escaping a closing quote.
                current += c;
                current += next;
                ++i;
                continue;
            }
        }
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (!current.isEmpty())
                words << current;
            current.clear();
            continue;
        }
        // Surrogate halves are appended one after the other, so a pair stays whole.
        current += c;
    }
    if (!current.isEmpty())
        words << current;
    return words;
}

QString normalizeAfcOutput(const QString &output)
{
    QString text = output;
    text.remove(ansiEscapePattern());
    QStringList kept;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        QString line = withoutTrailingWhitespace(raw);
        if (line.contains(QLatin1String("afc:")) && line.contains(QLatin1Char('>')))
            line = withoutLeadingWhitespace(line.mid(line.lastIndexOf(QLatin1Char('>')) + 1));
        if (!line.trimmed().isEmpty())
            kept << line;
    }
    return kept.join(QLatin1Char('\n'));
}

bool containsNotFound(const QString &output)
{
    const QString lower = output.toLower();
    return lower.contains(QLatin1String("not found")) || lower.contains(QLatin1String("(8)"));
}

bool containsAfcError(const QString &output)
{
    return output.toLower().contains(QLatin1String("error:"));
}

bool mkdirOutputSaysExists(const QString &output)
{
    const QString lower = output.toLower();
    return lower.contains(QLatin1String("exists")) || lower.contains(QLatin1String("(17)"));
}

std::optional<AfcEntry> parseLsLine(const QString &trimmedLine)
{
    if (trimmedLine.isEmpty())
        return std::nullopt;
    const bool isDirectory = trimmedLine.startsWith(QLatin1Char('d'));
    if (!isDirectory && !trimmedLine.startsWith(QLatin1Char('-')))
        return std::nullopt;
    QString name;
    const QRegularExpressionMatch match = longLsPattern().match(trimmedLine);
    if (match.hasMatch()) {
        name = match.captured(1).trimmed();
    } else {
        const QStringList words =
            trimmedLine.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        name = words.isEmpty() ? QString() : words.last().trimmed();
    }
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return std::nullopt;
    return AfcEntry{name, isDirectory};
}

QList<AfcEntry> parseLongListing(const QString &output)
{
    QList<AfcEntry> entries;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (auto entry = parseLsLine(line.trimmed()))
            entries << *entry;
    }
    return entries;
}

std::optional<AfcStat> parseInfoOutput(const QString &output)
{
    const qsizetype open = output.indexOf(QLatin1Char('{'));
    const qsizetype close = output.lastIndexOf(QLatin1Char('}'));
    if (open < 0 || close < open)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(output.mid(open, close - open + 1).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    AfcStat stat;
    stat.isDirectory =
        object.value(QLatin1String("st_ifmt")).toVariant().toString() == QLatin1String("S_IFDIR");
    stat.mtimeNanos = jsonInteger(object.value(QLatin1String("st_mtime")));
    stat.size = jsonInteger(object.value(QLatin1String("st_size")));
    return stat;
}

QStringList namesFromPlainListing(const QString &output)
{
    QStringList names;
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString name = line.trimmed();
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        names << name;
    }
    return names;
}

QList<QVariantMap> missionRecordsFromNames(const QStringList &names)
{
    const QString root = QLatin1String(kWaylineMissionFolder);
    QList<QVariantMap> records;
    for (const QString &uuid : names) {
        if (!uuidPattern().match(uuid).hasMatch())
            continue;
        QVariantMap record;
        record.insert(QStringLiteral("uuid"), uuid);
        record.insert(QStringLiteral("missionPath"), root + QLatin1Char('/') + uuid +
                                                         QLatin1Char('/') + uuid +
                                                         QLatin1String(".kmz"));
        record.insert(QStringLiteral("previewPath"), root + QLatin1String("/map_preview/") + uuid +
                                                         QLatin1Char('/') + uuid +
                                                         QLatin1String(".jpg"));
        record.insert(QStringLiteral("previewAvailable"), true);
        record.insert(QStringLiteral("unixSeconds"), QVariant::fromValue(nullptr));
        records << record;
    }
    return records;
}

} // namespace velto::afc
