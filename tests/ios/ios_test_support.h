#pragma once

// A fake iPhone for the iOS AFC tests: fake idevice_id, idevicename and afcclient on a
// private PATH, a folder playing DJI Fly's Documents container, and a tools setup that
// finds nothing (so the bare tool names are used).

#include "test_support.h"
#include "transports/ios/ios_afc_transport.h"
#include "transports/ios/ios_tools_setup.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace velto::test {

// DJI Fly's mission folder in the app's documents, and two missions the tests put there.
inline const QString kMissions = QStringLiteral("Documents/wayline_mission");
inline const QString kUuidA = QStringLiteral("0B9D1E32-5C1E-4B8C-9A45-0123456789AB");
inline const QString kUuidB = QStringLiteral("7a1c2e9f-0d3b-4c5e-8f60-a1b2c3d4e5f6");

// Text appended to the diagnostics log since the object was made.
class LogTail {
public:
    LogTail();
    QString appended() const;

private:
    QString m_path;
    qint64 m_start = 0;
};

class IosFakeDeviceTest : public ::testing::Test {
protected:
    static constexpr auto kUdid = "00008030-001A2B3C4D5E802E";

    IosFakeDeviceTest();

    // The container folder: the fake afcclient's root.
    QString containerPath(const QString &relative = {}) const;
    // A file in the container, with parents.
    QString putInContainer(const QString &relative, const QByteArray &content);

    // Sets FAKE_AFC_MODE (prompt, ansi, stderr, errno17, hang).
    void setMode(const QByteArray &modes);
    void setFailingCommand(const QByteArray &word);
    // As on Debian 12: no afcclient anywhere; the fake plays our afc_courier instead.
    void useOwnToolWithoutAfcclient();

    // Each afcclient run so far: its argument list.
    QList<QStringList> afcRuns() const;

    IosAfcTransport &transport();
    Device device() const;

    FakeBin bin;
    QTemporaryDir scratch;
    IosAfcTransportOptions options;

private:
    std::unique_ptr<IosAfcTransport> m_transport;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
};

} // namespace velto::test
