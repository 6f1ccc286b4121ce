#include "transports/framed_stream_splitter.h"

#include <QChar>

#include <algorithm>

namespace velto {

FramedStreamSplitter::FramedStreamSplitter(qsizetype maxLineBytes, AfterEnd afterEnd)
    : m_maxLineBytes(maxLineBytes)
    , m_afterEnd(afterEnd)
{
}

bool FramedStreamSplitter::fail(const QString &why)
{
    m_state = State::failed;
    m_failure = why;
    m_pending.clear();
    m_run.clear();
    return false;
}

void FramedStreamSplitter::expectRun(qint64 size)
{
    m_state = State::run;
    m_runSize = size;
    m_run.clear();
    // Grown as the bytes come: a header alone must not reserve a mission's worth.
    m_run.reserve(std::min<qint64>(size, qint64{1} << 20));
}

bool FramedStreamSplitter::feed(const QByteArray &chunk, Pieces &pieces)
{
    qsizetype at = 0;
    while (at < chunk.size() || runWhole()) {
        switch (m_state) {
        case State::failed:
            return false;
        case State::ended:
            if (m_afterEnd == AfterEnd::nothing)
                return fail(QStringLiteral("output after the end"));
            for (; at < chunk.size(); ++at) {
                if (!QChar::isSpace(static_cast<uchar>(chunk[at])))
                    return fail(QStringLiteral("output after the end"));
            }
            return true;
        case State::run: {
            const qsizetype take = std::min<qsizetype>(chunk.size() - at, m_runSize - m_run.size());
            m_run.append(chunk.constData() + at, take);
            at += take;
            if (m_run.size() == m_runSize) {
                QByteArray bytes = std::move(m_run);
                m_run.clear();
                m_state = State::line;
                if (!pieces.takeRun(std::move(bytes)))
                    return false;
            }
            break;
        }
        case State::line: {
            const qsizetype end = chunk.indexOf('\n', at);
            const qsizetype stop = end < 0 ? chunk.size() : end;
            m_pending.append(chunk.constData() + at, stop - at);
            if (m_pending.size() > m_maxLineBytes)
                return fail(QStringLiteral("a line too long for a header"));
            if (end < 0)
                return true;
            at = end + 1;
            QByteArray line = std::move(m_pending);
            m_pending.clear();
            if (!pieces.takeLine(line))
                return false;
            break;
        }
        }
    }
    return m_state != State::failed;
}

} // namespace velto
