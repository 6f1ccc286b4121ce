// Programs planted in the folder the command-line tool is started from (a downloaded
// archive, a shared checkout) must never run: the tool looks for its helpers beside
// itself and in the documented places only.
#include "ios_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace velto;
using namespace velto::test;

namespace {

TEST_F(IosFakeDeviceTest, DevicesNeverRunsProgramsPlantedInTheWorkingFolder)
{
    ASSERT_TRUE(QFileInfo(cliPath()).isExecutable()) << cliPath().toStdString();
    // The other kinds must not reach for real tools or devices of this machine.
    bin.installShell(QStringLiteral("adb"),
                     QStringLiteral("echo 'List of devices attached'; echo"));
    const QString home = scratch.path() + QStringLiteral("/home");
    const QString marker = scratch.path() + QStringLiteral("/planted_ran");
    const QByteArray planted = "#!/bin/sh\necho \"$0\" >> '" + marker.toUtf8() + "'\n";
    const QString runner = QStringLiteral("build/windows/x64/runner/Release/");
    const QStringList plantedPaths = {
        QStringLiteral("asset/native_tools/windows/adb"),
        QStringLiteral("asset/native_tools/windows/adb.exe"),
        QStringLiteral("asset/native_tools/windows/idevice_id.exe"),
        QStringLiteral("asset/native_tools/windows/idevicename.exe"),
        QStringLiteral("asset/native_tools/windows/afcclient.exe"),
        QStringLiteral(".tools/libimobiledevice-win/idevice_id.exe"),
        QStringLiteral(".tools/libimobiledevice-win/idevicename.exe"),
        QStringLiteral(".tools/libimobiledevice-win/afcclient.exe"),
        runner + QStringLiteral("mtp_courier"),
        runner + QStringLiteral("mtp_courier.exe"),
    };
    for (const QString &relative : plantedPaths) {
        const QString path = writeFile(home + QLatin1Char('/') + relative, planted);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    const CliRun run = runBuiltCli({QStringLiteral("devices")}, home);
    EXPECT_FALSE(QFileInfo::exists(marker)) << readFile(marker).toStdString();
    // The real (here: fake) tools on PATH still answer.
    EXPECT_TRUE(QString::fromUtf8(run.out).contains(
        QStringLiteral("ios-afc:%1\t").arg(QLatin1String(kUdid))))
        << run.out.toStdString() << run.err.toStdString();
}

} // namespace
