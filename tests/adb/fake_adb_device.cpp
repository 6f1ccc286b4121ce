#include "fake_adb_device.h"

#include "hang_runner.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

namespace velto::test {

using namespace std::chrono_literals;

adb::AdbOptions FakeAdbDevice::fastOptions()
{
    adb::AdbOptions options;
    options.commandDeadline = 10s;
    options.retryWait = 250ms;
    options.idleDelayWhenSelected = 60s;
    options.idleDelayOtherwise = 60s;
    options.searchPlaces = adb::AdbSearchPlaces{};
    // A hang the fake reports ends at once as a time-out; no test waits for a deadline.
    options.processRunner = hangsEndAsTimeouts();
    // The tests of the idle shutdown stop whatever server they meet; the rule for a shared
    // server has its own tests.
    options.stopOnlyOwnServer = false;
    return options;
}

FakeAdbDevice::FakeAdbDevice(adb::AdbOptions options)
{
    QDir().mkpath(hostPath(QStringLiteral("/sdcard/Download")));
    m_adbPath = m_bin.installScript(
        QStringLiteral("adb"), QStringLiteral("fake_adb.py"),
        {QStringLiteral("FAKE_ADB_ROOT=") + scratch(QStringLiteral("sdcard")),
         QStringLiteral("FAKE_ADB_CALLS=") + scratch(QStringLiteral("calls.jsonl")),
         QStringLiteral("FAKE_ADB_DEVICES=") + scratch(QStringLiteral("devices.txt")),
         QStringLiteral("FAKE_ADB_ANSWERS=") + scratch(QStringLiteral("answers.json"))});
    setListing(QStringLiteral("SER1\tdevice usb:1-1 product:p model:Pixel_7 device:panther\n"));
    auto log = m_log;
    options.logSink = [log](const QString &line) {
        log->append(line);
    };
    m_session = adb::AdbSession::create(std::move(options));
    m_transport = std::make_unique<AdbTransport>(m_adbPath, m_session);
}

QString FakeAdbDevice::hostPath(const QString &remotePath) const
{
    Q_ASSERT(remotePath.startsWith(QLatin1String("/sdcard")));
    return scratch(QStringLiteral("sdcard")) + remotePath.mid(7);
}

void FakeAdbDevice::setListing(const QString &deviceLines)
{
    writeFile(scratch(QStringLiteral("devices.txt")), deviceLines.toUtf8());
}

void FakeAdbDevice::answer(const QString &serial, const QString &shellText,
                           const QString &stdoutText, int exitCode)
{
    QJsonObject forSerial = m_answers.value(serial).toObject();
    forSerial.insert(shellText, QJsonObject{{QStringLiteral("stdout"), stdoutText},
                                            {QStringLiteral("exit"), exitCode}});
    m_answers.insert(serial, forSerial);
    writeFile(scratch(QStringLiteral("answers.json")), QJsonDocument(m_answers).toJson());
}

void FakeAdbDevice::answerBytes(const QString &serial, const QString &shellText,
                                const QByteArray &stdoutBytes)
{
    QJsonObject forSerial = m_answers.value(serial).toObject();
    forSerial.insert(shellText, QJsonObject{{QStringLiteral("stdoutBase64"),
                                             QString::fromLatin1(stdoutBytes.toBase64())}});
    m_answers.insert(serial, forSerial);
    writeFile(scratch(QStringLiteral("answers.json")), QJsonDocument(m_answers).toJson());
}

QList<FakeAdbCall> FakeAdbDevice::calls() const
{
    QList<FakeAdbCall> result;
    const QByteArray text = readFile(scratch(QStringLiteral("calls.jsonl")));
    for (const QByteArray &line : text.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        FakeAdbCall call;
        call.startedAt = object.value(QStringLiteral("t")).toDouble();
        for (const QJsonValue &arg : object.value(QStringLiteral("argv")).toArray())
            call.argv << arg.toString();
        result << call;
    }
    return result;
}

QStringList FakeAdbDevice::shellTexts() const
{
    QStringList texts;
    for (const FakeAdbCall &call : calls()) {
        if (call.argv.size() == 4 && call.argv[2] == QLatin1String("shell"))
            texts << call.argv[3];
    }
    return texts;
}

QStringList FakeAdbDevice::pushTargets() const
{
    QStringList targets;
    for (const FakeAdbCall &call : calls()) {
        if (call.argv.size() == 5 && call.argv[2] == QLatin1String("push"))
            targets << call.argv[4];
    }
    return targets;
}

void FakeAdbDevice::clearCalls()
{
    QFile::remove(scratch(QStringLiteral("calls.jsonl")));
}

} // namespace velto::test
