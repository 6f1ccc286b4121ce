#include "transports/ios/afc_mission_stream.h"

#include "transports/ios/afc_output.h"

#include <algorithm>

namespace velto::afc {

namespace {

// A header names one mission path and a reason: far below this.
constexpr qsizetype kMaxLineBytes = 4096;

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
{
}

bool CourierMissionStreamReader::fail(const QString &why)
{
    m_state = State::failed;
    m_failure = why;
    m_body.clear();
    m_pending.clear();
    return false;
}

bool CourierMissionStreamReader::feed(const QByteArray &chunk)
{
    if (!chunk.isEmpty())
        m_untouched = false;
    qsizetype at = 0;
    while (at < chunk.size()) {
        switch (m_state) {
        case State::failed:
            return false;
        case State::ended:
            return fail(QStringLiteral("output after the end"));
        case State::body: {
            const qsizetype take =
                std::min<qsizetype>(chunk.size() - at, m_bodySize - m_body.size());
            m_body.append(chunk.constData() + at, take);
            at += take;
            if (m_body.size() == m_bodySize)
                deliver();
            break;
        }
        case State::line: {
            const qsizetype end = chunk.indexOf('\n', at);
            const qsizetype stop = end < 0 ? chunk.size() : end;
            m_pending.append(chunk.constData() + at, stop - at);
            if (m_pending.size() > kMaxLineBytes)
                return fail(QStringLiteral("a line too long for a header"));
            if (end < 0)
                return true;
            at = end + 1;
            const QByteArray line = std::move(m_pending);
            m_pending.clear();
            if (!takeLine(QString::fromUtf8(line)))
                return false;
            break;
        }
        }
    }
    return m_state != State::failed;
}

void CourierMissionStreamReader::deliver()
{
    QByteArray bytes = std::move(m_body);
    m_body.clear();
    m_state = State::line;
    ++m_files;
    // An empty file reads as nothing, like a single read of it.
    m_sink({m_uuid, bytes.isEmpty() ? std::nullopt : std::optional(std::move(bytes))});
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

bool CourierMissionStreamReader::firstSight(const QString &uuid)
{
    if (m_seen.contains(uuid))
        return fail(QStringLiteral("the file of ") + uuid + QStringLiteral(" came twice"));
    m_seen.insert(uuid);
    return true;
}

bool CourierMissionStreamReader::takeLine(const QString &line)
{
    if (line.startsWith(QLatin1String("FILE "))) {
        const qsizetype space = line.indexOf(QLatin1Char(' '), 5);
        const std::optional<qint64> size =
            space < 0 ? std::nullopt : countField(line.mid(5, space - 5));
        const QString uuid = space < 0 ? QString() : uuidOfMissionPath(line.mid(space + 1));
        if (!size || uuid.isEmpty())
            return fail(QStringLiteral("an unexpected line"));
        if (*size > m_maxFileBytes)
            return fail(QStringLiteral("the file of ") + uuid +
                        QStringLiteral(" is larger than any mission"));
        if (!firstSight(uuid))
            return false;
        m_uuid = uuid;
        m_bodySize = *size;
        m_body.clear();
        // Grown as the bytes come: a header alone must not reserve a mission's worth.
        m_body.reserve(std::min<qint64>(*size, qint64{1} << 20));
        m_state = State::body;
        if (m_bodySize == 0)
            deliver();
        return true;
    }
    if (line.startsWith(QLatin1String("SKIP "))) {
        const qsizetype colon = line.indexOf(QLatin1String(": "), 5);
        const QString path = colon < 0 ? QString() : line.mid(5, colon - 5);
        const QString uuid = uuidOfMissionPath(path);
        if (uuid.isEmpty())
            return fail(QStringLiteral("an unexpected line"));
        if (!firstSight(uuid))
            return false;
        ++m_skipped;
        if (m_onSkip)
            m_onSkip(path, line.mid(colon + 2));
        m_sink({uuid, std::nullopt});
        return true;
    }
    if (line.startsWith(QLatin1String("END "))) {
        const QStringList counts = line.mid(4).split(QLatin1Char(' '));
        if (counts.size() != 2 || countField(counts[0]) != m_files ||
            countField(counts[1]) != m_skipped)
            return fail(QStringLiteral("the end does not count what came"));
        m_state = State::ended;
        return true;
    }
    return fail(QStringLiteral("an unexpected line"));
}

} // namespace velto::afc
