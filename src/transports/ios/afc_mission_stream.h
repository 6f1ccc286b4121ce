#pragma once

// Reads afc_courier's "missions" answer: every mission file of a waypoint folder framed on
// standard output in one run, so the listing's waypoint counts need one connection to the
// iPhone instead of one per file. Pure.
//
// In the folder's order, per mission folder:
//   "FILE <size> <folder>/<uuid>/<uuid>.kmz\n" then exactly <size> bytes
//   "SKIP <folder>/<uuid>/<uuid>.kmz: <reason>\n"   not readable, or larger than any mission
// and "END <files> <skipped>\n" at the end.

#include "core/command_result.h"
#include "transports/device_transport.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>

namespace velto::afc {

// Takes the stream apart as it arrives and hands each file on; holds at most one file.
class CourierMissionStreamReader {
public:
    // Hears each skipped file's path and the courier's reason.
    using SkipNote = std::function<void(const QString &path, const QString &reason)>;

    CourierMissionStreamReader(QString folder, MissionFileSink sink, SkipNote onSkip = {},
                               qint64 maxFileBytes = kMaxMissionFileBytes);

    // False once the bytes are not what the courier prints (a header of another shape or
    // folder, a size past the limit, a UUID twice, an END whose counts disagree, anything
    // after END): the rest is refused.
    bool feed(const QByteArray &chunk);
    // Whole, END included.
    bool complete() const { return m_state == State::ended; }
    // Nothing arrived at all (the courier failed before streaming).
    bool untouched() const { return m_untouched; }
    // Why feed() refused; empty while it has not.
    const QString &failure() const { return m_failure; }

private:
    enum class State { line, body, ended, failed };

    bool takeLine(const QString &line);
    bool fail(const QString &why);
    // The UUID of "<folder>/<uuid>/<uuid>.kmz"; empty for any other path.
    QString uuidOfMissionPath(const QString &path) const;
    bool firstSight(const QString &uuid);
    void deliver();

    QString m_folder;
    MissionFileSink m_sink;
    SkipNote m_onSkip;
    qint64 m_maxFileBytes;
    State m_state = State::line;
    bool m_untouched = true;
    QByteArray m_pending;
    QString m_uuid;
    QByteArray m_body;
    qint64 m_bodySize = 0;
    qint64 m_files = 0;
    qint64 m_skipped = 0;
    QSet<QString> m_seen;
    QString m_failure;
};

} // namespace velto::afc
