/*
 * Turns framed output into sink calls, with a file's bytes or without. The splitter calls takeLine
 * and takeRun back, and takeLine tells it when to expect a run or the end. m_closingLines holds
 * the state between calls: 0 awaits a header, 2 the blank line after a body, 1 the closing line.
 */
#include "transports/mission_file_stream.h"

#include <QList>

namespace velto {

namespace {

// Header lines are short: a word, a UUID and a size. Anything longer is no header.
constexpr qsizetype kMaxLineBytes = 128;

std::optional<qint64> sizeField(const QByteArray &field)
{
    bool ok = false;
    const qint64 size = field.toLongLong(&ok);
    if (!ok || size < 0)
        return std::nullopt;
    return size;
}

} // namespace

FramedMissionFileReader::FramedMissionFileReader(MissionFileSink sink, qint64 maxFileBytes)
    : m_sink(std::move(sink))
    , m_maxFileBytes(maxFileBytes)
    , m_split(kMaxLineBytes, FramedStreamSplitter::AfterEnd::blankSpace)
{
}

bool FramedMissionFileReader::fail(const QString &why)
{
    m_body.clear();
    return m_split.fail(why);
}

bool FramedMissionFileReader::takeRun(QByteArray bytes)
{
    m_body = std::move(bytes);
    m_closingLines = 2;
    return true;
}

bool FramedMissionFileReader::takeLine(const QByteArray &line)
{
    if (m_closingLines == 2) {
        // The newline sent after the body makes this line empty; bytes beyond the told size would
        // show up here instead.
        if (!line.isEmpty())
            return fail(QStringLiteral("the file ") + m_uuid +
                        QStringLiteral(" is longer than told"));
        m_closingLines = 1;
        return true;
    }
    const QList<QByteArray> fields = line.split(' ');
    const QByteArray &word = fields.first();
    if (m_closingLines == 1) {
        m_closingLines = 0;
        // A body reaches the sink only after its closing line names the same uuid, so one cut
        // short is never handed on.
        if (fields.size() != 2 || word != "velto-eof" || QString::fromLatin1(fields[1]) != m_uuid)
            return fail(QStringLiteral("the file ") + m_uuid + QStringLiteral(" did not close"));
        QByteArray bytes = std::move(m_body);
        m_body.clear();
        // An empty file reads as nothing, like a single read of it.
        m_sink({m_uuid, bytes.isEmpty() ? std::nullopt : std::optional(std::move(bytes))});
        return true;
    }
    if (fields.size() == 1 && word == "velto-end") {
        m_split.end();
        return true;
    }
    if (fields.size() < 2)
        return fail(QStringLiteral("an unexpected line"));
    const QString uuid = QString::fromLatin1(fields[1]);
    if (m_seen.contains(uuid))
        return fail(QStringLiteral("the file ") + uuid + QStringLiteral(" came twice"));
    // Noted before the word is checked, so a uuid may come once across all three kinds of header.
    m_seen.insert(uuid);
    if (word == "velto-unreadable" && fields.size() == 2) {
        m_sink({uuid, std::nullopt});
        return true;
    }
    // "velto-large" needs a valid size too, though the number itself is not used.
    const std::optional<qint64> size = fields.size() == 3 ? sizeField(fields[2]) : std::nullopt;
    if (!size)
        return fail(QStringLiteral("an unexpected line"));
    if (word == "velto-large") {
        m_sink({uuid, std::nullopt});
        return true;
    }
    if (word != "velto-file")
        return fail(QStringLiteral("an unexpected line"));
    // Checked before expectRun, so no body over the limit is asked for; a size equal to it passes.
    if (*size > m_maxFileBytes)
        return fail(QStringLiteral("the file ") + uuid +
                    QStringLiteral(" is larger than any mission"));
    m_uuid = uuid;
    m_split.expectRun(*size);
    return true;
}

} // namespace velto
