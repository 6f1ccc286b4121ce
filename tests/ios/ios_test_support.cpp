#include "ios_test_support.h"

#include "hang_runner.h"
#include "platform/startup_diagnostics.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace velto::test {

LogTail::LogTail()
{
    StartupDiagnostics::instance().initialize();
    m_path = StartupDiagnostics::instance().logFilePath();
    m_start = QFileInfo(m_path).size();
}

QString LogTail::appended() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    file.seek(m_start);
    return QString::fromUtf8(file.readAll());
}

IosFakeDeviceTest::IosFakeDeviceTest()
{
    bin.installScript(QStringLiteral("afcclient"), QStringLiteral("fake_afcclient.py"));
    bin.installScript(QStringLiteral("idevice_id"), QStringLiteral("fake_idevice_id.py"));
    bin.installScript(QStringLiteral("idevicename"), QStringLiteral("fake_idevicename.py"));
    QDir(scratch.path()).mkpath(QStringLiteral("container/Documents"));
    const auto env = [this](const char *name, const QByteArray &value) {
        m_env.push_back(std::make_unique<ScopedEnv>(name, value));
    };
    env("FAKE_AFC_ROOT", containerPath().toUtf8());
    env("FAKE_AFC_LOG", (scratch.path() + QStringLiteral("/afc_runs.jsonl")).toUtf8());
    env("FAKE_IOS_DEVICES", QByteArray("{\"") + kUdid + "\": \"Pilot's iPhone\"}");
    env("FAKE_AFC_MODE", QByteArray());
    env("FAKE_AFC_FAIL", QByteArray());
    env("FAKE_AFC_CONNECT_FAILURE", QByteArray());

    IosToolsSetup::Config empty;
    empty.assetRoot = scratch.path() + QStringLiteral("/no_assets");
    empty.toolsFolder = scratch.path() + QStringLiteral("/tools");
    empty.executableFolder = scratch.path() + QStringLiteral("/exe");
    options.toolsSetup = std::make_shared<IosToolsSetup>(empty);
    // Keep this machine's USB devices, usbmuxd and installed afc_courier out of the tests;
    // usbmuxd "runs" unless a test removes its socket.
    options.appleChecks.usbSysfsRoot = scratch.path() + QStringLiteral("/no_sysfs");
    options.appleChecks.usbmuxdSocket = writeFile(scratch.path() + QStringLiteral("/usbmuxd"), {});
    options.ownAfcToolCandidates = QStringList{};
    options.appleChecks.deadline = std::chrono::milliseconds(5000);
    // A hang the fake reports ends at once as a time-out; no test waits for a deadline.
    options.processRunner = hangsEndAsTimeouts();
}

QString IosFakeDeviceTest::containerPath(const QString &relative) const
{
    const QString root = scratch.path() + QStringLiteral("/container");
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

QString IosFakeDeviceTest::putInContainer(const QString &relative, const QByteArray &content)
{
    return writeFile(containerPath(relative), content);
}

void IosFakeDeviceTest::setMode(const QByteArray &modes)
{
    qputenv("FAKE_AFC_MODE", modes);
}

void IosFakeDeviceTest::setFailingCommand(const QByteArray &word)
{
    qputenv("FAKE_AFC_FAIL", word);
}

void IosFakeDeviceTest::useOwnToolWithoutAfcclient()
{
    QFile::remove(bin.dir() + QStringLiteral("/afcclient"));
    options.afcclientTool = QStringLiteral("velto-no-such-afcclient");
    bin.installScript(QStringLiteral("afc_courier"), QStringLiteral("fake_afcclient.py"),
                      {QStringLiteral("FAKE_AFC_PROGRAM=afc_courier")});
    options.ownAfcToolCandidates =
        QStringList{QStringLiteral("/no/such/folder/afc_courier"), QStringLiteral("afc_courier")};
}

QList<QStringList> IosFakeDeviceTest::afcRuns() const
{
    QList<QStringList> runs;
    const QByteArray log = readFile(scratch.path() + QStringLiteral("/afc_runs.jsonl"));
    for (const QByteArray &line : log.split('\n')) {
        if (line.isEmpty())
            continue;
        QStringList arguments;
        for (const QJsonValue &value : QJsonDocument::fromJson(line).array())
            arguments << value.toString();
        runs << arguments;
    }
    return runs;
}

IosAfcTransport &IosFakeDeviceTest::transport()
{
    if (!m_transport)
        m_transport = std::make_unique<IosAfcTransport>(options);
    return *m_transport;
}

Device IosFakeDeviceTest::device() const
{
    return Device{QStringLiteral("ios-afc:") + QLatin1String(kUdid), QStringLiteral("Pilot"),
                  ConnectionType::iosAfc};
}

} // namespace velto::test
