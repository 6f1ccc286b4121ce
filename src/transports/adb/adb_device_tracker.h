#pragma once

// Follows "adb track-devices", adb's own stream of device state changes, while the
// session's server is up: a phone whose owner taps "Allow USB debugging" changes state on
// the server without any USB event, and the watcher's poll may have paused. Started after
// a run of the session reached the server, so it never starts one itself; ends with the
// server (a kill-server closes the stream) and starts again after the next run.

#include "transports/adb/adb_session.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>

#include <memory>

namespace velto::adb {

class AdbDeviceTracker : public QObject {
    Q_OBJECT

public:
    explicit AdbDeviceTracker(std::shared_ptr<AdbSession> session, QObject *parent = nullptr);
    ~AdbDeviceTracker() override;

    bool isFollowing() const { return m_process != nullptr; }

    // Takes the stream apart: four hexadecimal digits give the length of each device list
    // that follows. Returns the number of whole lists taken from `buffer` (removed from it);
    // -1 when the bytes are no such stream.
    static int takeDeviceLists(QByteArray &buffer);

signals:
    // The server's device list changed: a device came, went or changed state.
    void devicesChanged();

private:
    void follow();
    void onOutput();
    void onFinished();

    std::shared_ptr<AdbSession> m_session;
    QProcess *m_process = nullptr;
    QByteArray m_buffer;
    // The first list is the state when the stream opened, not a change.
    bool m_sawFirstList = false;
};

} // namespace velto::adb
