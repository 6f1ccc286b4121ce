// Debian's real adb, when installed: an empty listing without devices, and the idle
// shutdown really stopping the server it started. Runs on a private server port so it
// never touches an adb server somebody else is using.
#include "transports/adb/adb_transport.h"

#include "platform/app_paths.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using namespace std::chrono_literals;
using velto::test::runTask;
using velto::test::ScopedEnv;

namespace {

bool serverListening(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return socket.waitForConnected(500);
}

} // namespace

TEST(RealAdb, EmptyListingAndIdleShutdown)
{
    const QString realAdb = findProgram(QStringLiteral("adb"));
    if (realAdb.isEmpty())
        GTEST_SKIP() << "adb is not installed";

    const quint16 port = 20000 + QCoreApplication::applicationPid() % 20000;
    ScopedEnv serverPort("ANDROID_ADB_SERVER_PORT", QByteArray::number(port));
    QStringList log;
    adb::AdbOptions options;
    options.idleDelayOtherwise = 300ms;
    adb::AdbSearchPlaces places;
    places.environment = QProcessEnvironment::systemEnvironment();
    options.searchPlaces = places;
    options.logSink = [&log](const QString &line) {
        log << line;
    };
    AdbTransport transport(QStringLiteral("adb"), adb::AdbSession::create(options));

    // No phone is attached to a build machine.
    EXPECT_TRUE(runTask(transport.getConnectedDevices()).isEmpty());
    EXPECT_TRUE(serverListening(port)) << log.join(QLatin1Char('\n')).toStdString();

    const QString exitLine = QStringLiteral("[ADB] shutdown(idle) exit=0 stderr=");
    EXPECT_TRUE(QTest::qWaitFor([&log, &exitLine] { return log.contains(exitLine); }, 10000))
        << log.join(QLatin1Char('\n')).toStdString();
    const QString prepared = transport.session()->resolver().prepared();
    EXPECT_FALSE(prepared.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("[ADB] shutdown(idle): ") + prepared +
                             QStringLiteral(" kill-server")))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([port] { return !serverListening(port); }, 5000));
}
