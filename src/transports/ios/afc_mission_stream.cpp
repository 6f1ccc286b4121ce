#include "transports/ios/afc_mission_stream.h"

#include "transports/ios/afc_output.h"

#include <algorithm>

namespace velto::afc {

namespace {

// A header names one mission path and a reason: far below this.
constexpr qsizetype kMaxLineBytes = 4096;
// The list names every mission folder (37 bytes each): room for far more than any phone has.
constexpr qsizetype kMaxListBytes = qsizetype{8} << 20;
const QLatin1String kListWord("MISSIONS");

std::optional<qint64> countField(const QString &text)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        }))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

CourierMissionStreamReader::CourierMissionStreamReader(QString folder, MissionFileSink sink,
                                                       SkipNote onSkip, qint64 maxFileBytes)
    : m_folder(std::move(folder))
    , m_sink(std::move(sink))
    , m_onSkip(std::move(onSkip))
    , m_maxFileBytes(maxFileBytes)
    // Only the first line may be the list of every mission.
    , m_split(kMaxListBytes, FramedStreamSplitter::AfterEnd::nothing)
{
}

bool CourierMissionStreamReader::fail(const QString &why)
{
    return m_split.fail(why);
}

bool CourierMissionStreamReader::feed(const QByteArray &chunk)
{
    if (!chunk.isEmpty())
        m_untouched = false;
    return m_split.feed(chunk, *this);
}

bool CourierMissionStreamReader::takeLine(const QByteArray &line)
{
    if (!takeHeader(QString::fromUtf8(line)))
        return false;
    m_anyLine = true;
    m_split.setMaxLineBytes(kMaxLineBytes);
    return true;
}

bool CourierMissionStreamReader::takeRun(QByteArray bytes)
{
    deliver(std::move(bytes));
    return true;
}

void CourierMissionStreamReader::deliver(QByteArray bytes)
{
    ++m_files;
    // An empty file reads as nothing, like a single read of it.
    m_sink({m_uuid, bytes.isEmpty() ? std::nullopt : std::optional(std::move(bytes)), m_time});
}

QString CourierMissionStreamReader::uuidOfMissionPath(const QString &path) const
{
    const QString prefix = m_folder + QLatin1Char('/');
    if (!path.startsWith(prefix))
        return {};
    const QString rest = path.mid(prefix.size());
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    QString uuid = rest.left(slash);
    if (!uuidPattern().match(uuid).hasMatch() ||
        rest.mid(slash + 1) != uuid + QLatin1String(".kmz"))
        return {};
    return uuid;
}

QString CourierMissionStreamReader::splitTimedPath(const QString &text,
                                                   std::optional<QDateTime> &time) const
{
    time.reset();
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    if (space > 0) {
        const QString field = text.left(space);
        const std::optional<qint64> nanos = countField(field);
        QString uuid = uuidOfMissionPath(text.mid(space + 1));
        if ((nanos || field == QLatin1String("-")) && !uuid.isEmpty()) {
            if (nanos && *nanos > 0)
                time = QDateTime::fromMSecsSinceEpoch(*nanos / 1000000).toLocalTime();
            return uuid;
        }
    }
    return uuidOfMissionPath(text);
}

bool CourierMissionStreamReader::firstSight(const QString &uuid)
{
    if (m_seen.contains(uuid))
        return fail(QStringLiteral("the file of ") + uuid + QStringLiteral(" came twice"));
    if (m_announced && !m_announced->contains(uuid))
        return fail(QStringLiteral("the file of ") + uuid + QStringLiteral(" was not announced"));
    m_seen.insert(uuid);
    return true;
}

bool CourierMissionStreamReader::takeHeader(const QString &line)
{
    if (line == kListWord || line.startsWith(kListWord + QLatin1Char(' ')))
        return takeList(line);
    if (line.startsWith(QLatin1String("FILE ")))
        return takeFile(line);
    if (line.startsWith(QLatin1String("SKIP ")))
        return takeSkip(line);
    if (line.startsWith(QLatin1String("END ")))
        return takeEnd(line);
    return fail(QStringLiteral("an unexpected line"));
}

bool CourierMissionStreamReader::takeList(const QString &line)
{
    if (m_anyLine)
        return fail(QStringLiteral("a list after the first line"));
    const QStringList uuids =
        line.mid(kListWord.size()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QSet<QString> announced;
    for (const QString &uuid : uuids) {
        if (!uuidPattern().match(uuid).hasMatch() || announced.contains(uuid))
            return fail(QStringLiteral("a list that names no missions"));
        announced.insert(uuid);
    }
    m_announced = std::move(announced);
    if (m_onListed)
        m_onListed(uuids);
    return true;
}

bool CourierMissionStreamReader::takeFile(const QString &line)
{
    const qsizetype space = line.indexOf(QLatin1Char(' '), 5);
    const std::optional<qint64> size =
        space < 0 ? std::nullopt : countField(line.mid(5, space - 5));
    std::optional<QDateTime> time;
    const QString uuid = space < 0 ? QString() : splitTimedPath(line.mid(space + 1), time);
    if (!size || uuid.isEmpty())
        return fail(QStringLiteral("an unexpected line"));
    if (*size > m_maxFileBytes)
        return fail(QStringLiteral("the file of ") + uuid +
                    QStringLiteral(" is larger than any mission"));
    if (!firstSight(uuid))
        return false;
    m_uuid = uuid;
    m_time = time;
    m_split.expectRun(*size);
    return true;
}

bool CourierMissionStreamReader::takeSkip(const QString &line)
{
    const qsizetype colon = line.indexOf(QLatin1String(": "), 5);
    std::optional<QDateTime> time;
    const QString timedPath = colon < 0 ? QString() : line.mid(5, colon - 5);
    const QString uuid = splitTimedPath(timedPath, time);
    if (uuid.isEmpty())
        return fail(QStringLiteral("an unexpected line"));
    if (!firstSight(uuid))
        return false;
    ++m_skipped;
    if (m_onSkip)
        m_onSkip(timedPath.mid(timedPath.indexOf(m_folder + QLatin1Char('/'))),
                 line.mid(colon + 2));
    m_sink({uuid, std::nullopt, time});
    return true;
}

bool CourierMissionStreamReader::takeEnd(const QString &line)
{
    const QStringList counts = line.mid(4).split(QLatin1Char(' '));
    if (counts.size() != 2 || countField(counts[0]) != m_files ||
        countField(counts[1]) != m_skipped ||
        (m_announced && m_announced->size() != m_files + m_skipped))
        return fail(QStringLiteral("the end does not count what came"));
    m_split.end();
    return true;
}

} // namespace velto::afc
