#include "transports/adb/adb_mission_stream.h"

#include "transports/adb/adb_root_walk.h"

namespace velto::adb {

namespace {

// Header lines are short: a word, a UUID, a size and a time. Anything longer is no header.
constexpr qsizetype kMaxLineBytes = 128;
const QByteArray kMissionSuffix = QByteArrayLiteral(".kmz");

std::optional<qint64> wholeNumber(const QByteArray &field)
{
    if (field.isEmpty() || field.size() > 18)
        return std::nullopt;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return field.toLongLong();
}

} // namespace

QString missionFilesStreamShellText(const QString &quotedRoot, qint64 maxFileBytes,
                                    qint64 batchBytes)
{
    // Inside the root every name handed on is "<uuid>/<uuid>.kmz", so lists of them are
    // split on blanks safely. `stat` prints its lines in the order of its arguments and
    // leaves out what it cannot read; the positional parameters follow along to tell
    // which. A size is compared as text length first: a 32-bit shell would misread a huge
    // one. A batch is checked after its `cat` because its frames are only known from the
    // sizes listed before it: a file that changed meanwhile would shift every file after
    // it.
    const QString limit = QString::number(maxFileBytes);
    return statCommandShellText() +
           QStringLiteral("; vb() { echo velto-data; cat \"$@\"; echo; echo velto-check; "
                          "$S -c 'velto-now %s %Y %n' \"$@\" 2>/dev/null; echo velto-checked; }; "
                          "vg() { $S -c '%s %Y %n' \"$@\" 2>/dev/null | { b=; c=0; "
                          "while read -r s t f; do "
                          "while [ $# -gt 0 ] && [ \"$1\" != \"$f\" ]; do "
                          "echo \"velto-unreadable ${1%%/*}\"; shift; done; "
                          "[ $# -gt 0 ] || break; shift; n=${f%%/*}; "
                          "case \"$s.$t\" in .*|*.|*[!0-9.]*|*.*.*) "
                          "echo \"velto-unreadable $n\"; continue;; esac; if [ ${#s} -gt ") +
           QString::number(limit.size()) + QStringLiteral(" ] || [ \"$s\" -gt ") + limit +
           QStringLiteral(" ]; then echo \"velto-large $n $s\"; continue; fi; "
                          "if [ -n \"$b\" ] && [ $((c + s)) -gt ") +
           QString::number(batchBytes) +
           QStringLiteral(" ]; then vb $b; b=; c=0; fi; echo \"velto-file $n $s $t\"; "
                          "b=\"$b $f\"; c=$((c + s)); done; "
                          "for x; do echo \"velto-unreadable ${x%%/*}\"; done; "
                          "[ -z \"$b\" ] || vb $b; }; }; "
                          "if [ -d ") +
           quotedRoot + QStringLiteral(" ] && cd ") + quotedRoot +
           QStringLiteral(" 2>/dev/null; then g=; i=0; for n in *; do "
                          "[ -d \"$n\" ] || continue; case \"$n\" in ") +
           uuidCasePattern() +
           QStringLiteral(") ;; *) continue ;; esac; f=\"$n/$n.kmz\"; [ -f \"$f\" ] || continue; "
                          "if [ ! -r \"$f\" ]; then echo \"velto-unreadable $n\"; continue; fi; "
                          "g=\"$g $f\"; i=$((i + 1)); if [ $i -ge ") +
           QString::number(kStreamStatFiles) +
           QStringLiteral(" ]; then vg $g; g=; i=0; fi; done; [ -z \"$g\" ] || vg $g; fi; "
                          "echo velto-end");
}

MissionFileStreamReader::MissionFileStreamReader(MissionFileSink sink, qint64 maxFileBytes,
                                                 qint64 batchBytes)
    : m_sink(std::move(sink))
    , m_maxFileBytes(maxFileBytes)
    , m_batchBytes(batchBytes)
    , m_split(kMaxLineBytes, FramedStreamSplitter::AfterEnd::blankSpace)
{
}

bool MissionFileStreamReader::fail(const QString &why)
{
    m_batch.clear();
    m_checked.clear();
    return m_split.fail(why);
}

void MissionFileStreamReader::fillNext()
{
    if (m_filling < m_batch.size()) {
        m_split.expectRun(m_batch[m_filling].size);
        return;
    }
    m_expect = Expect::blankAfterData;
}

bool MissionFileStreamReader::takeRun(QByteArray bytes)
{
    m_batch[m_filling].bytes = std::move(bytes);
    ++m_filling;
    fillNext();
    return true;
}

bool MissionFileStreamReader::takeLine(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(' ');
    switch (m_expect) {
    case Expect::header:
        return takeHeader(fields);
    case Expect::blankAfterData:
        if (!line.isEmpty())
            return fail(QStringLiteral("the files of a batch are longer than told"));
        m_expect = Expect::checkWord;
        return true;
    case Expect::checkWord:
        if (line != "velto-check")
            return fail(QStringLiteral("a batch did not close"));
        m_expect = Expect::checkLine;
        return true;
    case Expect::checkLine:
        return takeCheckLine(fields);
    }
    return fail(QStringLiteral("an unexpected line"));
}

bool MissionFileStreamReader::takeHeader(const QList<QByteArray> &fields)
{
    const QByteArray &word = fields.first();
    if (fields.size() == 1 && word == "velto-end") {
        if (!m_batch.isEmpty())
            return fail(QStringLiteral("files told without their bytes"));
        m_split.end();
        return true;
    }
    if (fields.size() == 1 && word == "velto-data")
        return startData();
    if (fields.size() < 2)
        return fail(QStringLiteral("an unexpected line"));
    const QString uuid = QString::fromLatin1(fields[1]);
    if (m_seen.contains(uuid))
        return fail(QStringLiteral("the file ") + uuid + QStringLiteral(" came twice"));
    m_seen.insert(uuid);
    if (word == "velto-unreadable" && fields.size() == 2) {
        m_sink({uuid, std::nullopt});
        return true;
    }
    // -1: no size.
    const qint64 size = fields.size() >= 3 ? wholeNumber(fields[2]).value_or(-1) : -1;
    if (word == "velto-large" && fields.size() == 3 && size >= 0) {
        m_sink({uuid, std::nullopt});
        return true;
    }
    if (word != "velto-file" || fields.size() != 4 || size < 0 || !wholeNumber(fields[3]))
        return fail(QStringLiteral("an unexpected line"));
    if (size > m_maxFileBytes)
        return fail(QStringLiteral("the file ") + uuid +
                    QStringLiteral(" is larger than any mission"));
    if (!m_batch.isEmpty() && m_batchSize + size > m_batchBytes)
        return fail(QStringLiteral("a batch larger than told"));
    m_batch.append({uuid, size, fields[3], {}});
    m_batchSize += size;
    return true;
}

bool MissionFileStreamReader::startData()
{
    if (m_batch.isEmpty())
        return fail(QStringLiteral("bytes of no file"));
    m_filling = 0;
    fillNext();
    return true;
}

bool MissionFileStreamReader::takeCheckLine(const QList<QByteArray> &fields)
{
    if (fields.size() == 1 && fields.first() == "velto-checked")
        return closeBatch();
    const std::optional<qint64> size = fields.size() == 4 ? wholeNumber(fields[1]) : std::nullopt;
    if (fields.first() != "velto-now" || !size || !wholeNumber(fields[2]))
        return fail(QStringLiteral("an unexpected line"));
    const QByteArray &path = fields[3];
    const qsizetype slash = path.indexOf('/');
    const QString uuid = QString::fromLatin1(path.left(slash));
    const bool inBatch = std::any_of(m_batch.cbegin(), m_batch.cend(),
                                     [&uuid](const Pending &file) { return file.uuid == uuid; });
    if (slash < 0 || path != path.left(slash) + '/' + path.left(slash) + kMissionSuffix ||
        !inBatch || m_checked.contains(uuid))
        return fail(QStringLiteral("an unexpected line"));
    m_checked.insert(uuid, {*size, fields[2]});
    return true;
}

bool MissionFileStreamReader::closeBatch()
{
    // A file that changed between its listing and its reading came with other bytes than
    // told, and so may every file after it: those are left to be read on their own.
    QList<Pending> batch = std::move(m_batch);
    m_batch.clear();
    for (Pending &file : batch) {
        const auto now = m_checked.constFind(file.uuid);
        if (now == m_checked.cend() || now->size != file.size || now->seconds != file.seconds)
            return fail(QStringLiteral("the file ") + file.uuid +
                        QStringLiteral(" changed while it was read"));
        QByteArray bytes = std::move(file.bytes);
        // An empty file reads as nothing, like a single read of it.
        m_sink({file.uuid, bytes.isEmpty() ? std::nullopt : std::optional(std::move(bytes))});
    }
    m_checked.clear();
    m_batchSize = 0;
    m_expect = Expect::header;
    return true;
}

} // namespace velto::adb
