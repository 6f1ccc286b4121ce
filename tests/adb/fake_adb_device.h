#pragma once

// A fake adb (tests/support/fakes/fake_adb.py) on a private PATH, with one device kept as
// a folder that plays its /sdcard, and a private AdbSession with short delays.

#include "test_support.h"
#include "transports/adb/adb_transport.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace velto::test {

struct FakeAdbCall {
    double startedAt = 0; // seconds since 1970
    QStringList argv;
};

class FakeAdbDevice {
public:
    explicit FakeAdbDevice(adb::AdbOptions options = fastOptions());

    // Short retry wait and idle delays, no search outside the test's own folders.
    static adb::AdbOptions fastOptions();

    // The fake's full path: configured as the executable, it is used as is.
    QString adbPath() const { return m_adbPath; }
    QString binDir() const { return m_bin.dir(); }
    QString scratch(const QString &name) const { return m_dir.filePath(name); }
    // Host path of a remote path below /sdcard.
    QString hostPath(const QString &remotePath) const;

    // The device lines of "adb devices -l" (the header line is added by the fake).
    void setListing(const QString &deviceLines);
    // Canned answer for one device-shell command text of one serial.
    void answer(const QString &serial, const QString &shellText, const QString &stdoutText,
                int exitCode = 0);

    // The same with bytes, written unchanged (a streamed read cut where a test wants).
    void answerBytes(const QString &serial, const QString &shellText,
                     const QByteArray &stdoutBytes);

    QList<FakeAdbCall> calls() const;
    // The device-shell texts sent, in order ("-s S shell TEXT" calls).
    QStringList shellTexts() const;
    // The remote targets of "push" calls, in order.
    QStringList pushTargets() const;
    void clearCalls();

    const std::shared_ptr<adb::AdbSession> &session() const { return m_session; }
    AdbTransport &transport() { return *m_transport; }
    // Every "[ADB] ..." line the session logged.
    const QStringList &logLines() const { return *m_log; }

    Device device(const QString &serial = QStringLiteral("SER1")) const
    {
        return {serial, serial, ConnectionType::adb};
    }

private:
    QTemporaryDir m_dir;
    FakeBin m_bin;
    QString m_adbPath;
    QJsonObject m_answers;
    std::shared_ptr<QStringList> m_log = std::make_shared<QStringList>();
    std::shared_ptr<adb::AdbSession> m_session;
    std::unique_ptr<AdbTransport> m_transport;
};

} // namespace velto::test
