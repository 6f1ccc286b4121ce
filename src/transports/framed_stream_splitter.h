#pragma once

// The mechanics the readers of framed program output share: a stream of header lines,
// each of bounded length, and counted runs of bytes in between, cut apart whatever the
// chunks, with one failure that refuses the rest. What the lines say is the reader's. Pure.

#include <QByteArray>
#include <QString>

namespace velto {

class FramedStreamSplitter {
public:
    // What a reader does with the pieces; false (after fail()) refuses the rest.
    class Pieces {
    public:
        virtual bool takeLine(const QByteArray &line) = 0;
        // Exactly the bytes expectRun() asked for.
        virtual bool takeRun(QByteArray bytes) = 0;

    protected:
        ~Pieces() = default;
    };

    // What may follow end().
    enum class AfterEnd { blankSpace, nothing };

    FramedStreamSplitter(qsizetype maxLineBytes, AfterEnd afterEnd);

    // Hands each whole line (without its "\n") and each whole run on as the bytes arrive.
    bool feed(const QByteArray &chunk, Pieces &pieces);

    // The next `size` bytes are one run (an empty run is handed on at once, before the
    // next line).
    void expectRun(qint64 size);
    void end() { m_state = State::ended; }
    // Refuses the rest; returns false for the caller to pass on.
    bool fail(const QString &why);
    void setMaxLineBytes(qsizetype maxLineBytes) { m_maxLineBytes = maxLineBytes; }

    bool ended() const { return m_state == State::ended; }
    bool failed() const { return m_state == State::failed; }
    // Why it failed; empty while it has not.
    const QString &failure() const { return m_failure; }

private:
    enum class State { line, run, ended, failed };

    bool runWhole() const { return m_state == State::run && m_run.size() == m_runSize; }

    qsizetype m_maxLineBytes;
    AfterEnd m_afterEnd;
    State m_state = State::line;
    QByteArray m_pending;
    QByteArray m_run;
    qint64 m_runSize = 0;
    QString m_failure;
};

} // namespace velto
