#include "apple_support_fixture.h"

#include "app/apple_support/apple_support_downloader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using test::AppleSetupFixture;
using State = AppleSupportSetupState;

namespace {

QStringList stages(const QList<AppleSupportProgress> &progress)
{
    QStringList seen;
    for (const auto &report : progress)
        if (seen.isEmpty() || seen.last() != report.stage)
            seen.append(report.stage);
    return seen;
}

bool anyMessage(const QList<AppleSupportProgress> &progress, const QString &text)
{
    return std::any_of(progress.begin(), progress.end(),
                       [&](const auto &report) { return report.message.contains(text); });
}

} // namespace

TEST(AppleSupportSetup, InstallsFromADownloadWithAndWithoutContentLength)
{
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with Content-Length" : "without Content-Length");
        AppleSetupFixture setup;
        setup.sendContentLength = withLength;
        const AppleSupportSetupResult result = setup.run();
        EXPECT_EQ(result.state, State::installedNow) << result.message.toStdString();
        EXPECT_EQ(result.message, "Apple device support installed successfully.");
        EXPECT_FALSE(result.rebootRequired);
        EXPECT_EQ(stages(setup.progress),
                  (QStringList{"init", "detect", "download", "extract", "install", "verify"}));
        EXPECT_EQ(anyMessage(setup.progress, "Downloading Apple components... 100.0%"), withLength);
        EXPECT_EQ(QFileInfo(setup.installerPath()).size(), setup.installer.size());
        EXPECT_FALSE(QFile::exists(setup.installerPath() + ".part"));
        EXPECT_EQ(QFileInfo(setup.installerPath()).fileName(), "win64");

        // The installer's signature before it runs; each package's again right before the
        // elevated run, nothing in between; then the installer script with the exact arguments.
        const QList<QStringList> runs = setup.powershellRuns();
        ASSERT_EQ(runs.size(), 4);
        EXPECT_TRUE(runs[0].contains("-Command"));
        EXPECT_EQ(runs[0].last(), "VELTOLINK_SIGNATURE_FILE=" + setup.installerPath());
        EXPECT_TRUE(runs[1].last().endsWith("payload/x64/AppleMobileDeviceSupport64.msi"));
        EXPECT_TRUE(runs[2].last().endsWith("AppleApplicationSupport64.msi"));
        const QStringList &install = runs[3];
        ASSERT_EQ(install.size(), 13);
        EXPECT_EQ(install.mid(0, 6), (QStringList{"-NoProfile", "-WindowStyle", "Hidden",
                                                  "-ExecutionPolicy", "Bypass", "-File"}));
        EXPECT_TRUE(install[6].endsWith("VeltoLink/AppleSupport/install_apple_support.ps1"));
        EXPECT_EQ(install[7], "-MobileSupportMsi");
        EXPECT_TRUE(install[8].endsWith("payload/x64/AppleMobileDeviceSupport64.msi"));
        EXPECT_EQ(install[9], "-LogDirectory");
        EXPECT_EQ(install[10], setup.options.logsFolder());
        EXPECT_EQ(install[11], "-AppSupportMsi");
        EXPECT_TRUE(install[12].endsWith("AppleApplicationSupport64.msi"));

        const QString log = setup.setupLog();
        static const QRegularExpression line(
            R"(^\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d+\]\[INFO\]\[init\] Apple support setup started\. Log file: .+apple_support_.+\.log$)",
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(log).hasMatch()) << log.toStdString();
        EXPECT_TRUE(log.contains("[INFO][detect] Initial status: {installed: false, "
                                 "serviceExists: false, serviceRunning: false, "
                                 "supportPathExists: false}"));
        EXPECT_TRUE(log.contains("[INFO][verify] Apple Mobile Device Service running: true"));
        EXPECT_TRUE(log.contains("Extraction attempt `/extract "));
    }
}

TEST(AppleSupportSetup, InstallerOfTwentyMebibytesIsReusedOneByteLessIsNot)
{
    struct Case {
        qint64 size;
        int downloads;
    } cases[] = {{20 * AppleSetupFixture::kMiB, 0}, {20 * AppleSetupFixture::kMiB - 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.size);
        AppleSetupFixture setup;
        test::writeFile(setup.installerPath(), AppleSetupFixture::installerBytes(c.size));
        EXPECT_EQ(setup.run().state, State::installedNow);
        EXPECT_EQ(setup.server.requests.size(), c.downloads);
        EXPECT_EQ(anyMessage(setup.progress, "Installer already downloaded; reusing cached file."),
                  c.downloads == 0);
    }
}

TEST(AppleSupportSetup, FirstSwitchSetThatYieldsPackagesWins)
{
    struct Case {
        QByteArray accepts;
        int runs;
        State state;
    } cases[] = {{"/extract /quiet", 1, State::installedNow},
                 {"/extract", 2, State::installedNow},
                 {"/extractAll", 3, State::installedNow},
                 {"/nothing", 3, State::failed}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.accepts.toStdString());
        AppleSetupFixture setup;
        setup.setEnv("FAKE_INSTALLER_ACCEPTS", c.accepts);
        const auto result = setup.run();
        EXPECT_EQ(result.state, c.state);
        EXPECT_EQ(setup.installerRuns().size(), c.runs);
        if (c.state == State::failed) {
            EXPECT_TRUE(result.message.startsWith(
                "Failed to install Apple device support. See log file: "));
            EXPECT_TRUE(
                setup.setupLog().contains("[ERROR][manager] Unable to extract required Apple MSI"));
        }
    }
}

TEST(AppleSupportSetup, PackageSetWithoutApplicationSupportIsStillInstalled)
{
    AppleSetupFixture setup;
    setup.setEnv("FAKE_INSTALLER_APP_SUPPORT", "0");
    EXPECT_EQ(setup.run().state, State::installedNow);
    EXPECT_FALSE(setup.powershellRuns().last().contains("-AppSupportMsi"));
    EXPECT_TRUE(setup.setupLog().contains("Found MSI files: app=<not found> | mobile="));
}

TEST(AppleSupportSetup, ScriptOutputDecidesTheRebootEvenAfterNoise)
{
    struct Case {
        QByteArray codes;
        QByteArray output; // empty: the script's JSON
        bool reboot;
    } cases[] = {{"0,3010", {}, true},
                 {"0,0", {}, false},
                 {"0,3010", "Installed. Nothing to report.", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.codes.toStdString() + " " + c.output.toStdString());
        AppleSetupFixture setup;
        setup.setEnv("FAKE_MSIEXEC_CODES", c.codes);
        setup.setEnv("FAKE_POWERSHELL_NOISE", "WARNING: {profile noise}\n{\"half\":");
        if (!c.output.isEmpty())
            setup.setEnv("FAKE_POWERSHELL_OUTPUT", c.output);
        const auto result = setup.run();
        EXPECT_EQ(result.state, State::installedNow);
        EXPECT_EQ(result.rebootRequired, c.reboot);
    }
}

TEST(AppleSupportSetup, FailingPackageFailsTheSetup)
{
    AppleSetupFixture setup;
    setup.setEnv("FAKE_MSIEXEC_CODES", "0,1603");
    const auto result = setup.run();
    EXPECT_EQ(result.state, State::failed);
    EXPECT_TRUE(
        setup.setupLog().contains("Apple support MSI installation failed with exit code 1."));
    EXPECT_TRUE(setup.setupLog().contains("[WARN][install] stderr: AppleMobileDeviceSupport MSI "
                                          "failed with exit code 1603"));
}

TEST(AppleSupportSetup, RunningServiceWithSupportFolderIsAlreadyInstalled)
{
    AppleSetupFixture setup;
    setup.setService(true, true);
    setup.createSupportFolder();
    const auto result = setup.run();
    EXPECT_EQ(result.state, State::alreadyInstalled);
    EXPECT_EQ(result.message, "Apple device support already installed and running.");
    EXPECT_TRUE(setup.server.requests.isEmpty());
}

TEST(AppleSupportSetup, ServiceWithoutSupportFolderRunsTheSetup)
{
    AppleSetupFixture setup;
    setup.setService(true, true);
    EXPECT_EQ(setup.run().state, State::installedNow);
    EXPECT_EQ(setup.server.requests.size(), 1);
    EXPECT_TRUE(setup.setupLog().contains("Initial status: {installed: false, serviceExists: true, "
                                          "serviceRunning: true, supportPathExists: false}"));
}

TEST(AppleSupportSetup, BadDownloadsAreRefusedAndNotKept)
{
    struct Case {
        const char *name;
        std::function<test::LocalHttpServer::Response(const test::LocalHttpServer::Request &)>
            answer;
        const char *logged;
    } cases[] = {
        {"redirect loop",
         [](const auto &request) {
             test::LocalHttpServer::Response response;
             response.status = 302;
             response.headers.append({"Location", request.path});
             return response;
         },
         "too many redirects"},
        {"short body",
         [](const auto &) {
             test::LocalHttpServer::Response response;
             response.body = AppleSetupFixture::installerBytes(21 * AppleSetupFixture::kMiB);
             response.announcedLength = 22 * AppleSetupFixture::kMiB;
             return response;
         },
         "Apple installer download failed"},
        {"small installer",
         [](const auto &) {
             test::LocalHttpServer::Response response;
             response.body = AppleSetupFixture::installerBytes(AppleSetupFixture::kMiB);
             return response;
         },
         "Downloaded file is smaller than expected; refusing to use it."},
        {"not found",
         [](const auto &) {
             test::LocalHttpServer::Response response;
             response.status = 404;
             return response;
         },
         "Apple installer download failed: HTTP 404"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AppleSetupFixture setup;
        setup.server.setHandler(c.answer);
        const auto result = setup.run();
        EXPECT_EQ(result.state, State::failed);
        EXPECT_TRUE(setup.setupLog().contains(c.logged)) << setup.setupLog().toStdString();
        EXPECT_FALSE(QFile::exists(setup.installerPath()));
        EXPECT_FALSE(QFile::exists(setup.installerPath() + ".part"));
        EXPECT_TRUE(setup.installerRuns().isEmpty());
    }
}

TEST(AppleSupportSetup, InstallerNotSignedByAppleIsRefusedAndDownloadedAgainNextTime)
{
    for (const QByteArray &signer : {QByteArray(), QByteArray("Mallory Ltd")}) {
        SCOPED_TRACE(signer.isEmpty() ? "unsigned" : signer.constData());
        AppleSetupFixture setup;
        setup.installer = AppleSetupFixture::installerBytes(21 * AppleSetupFixture::kMiB, signer);
        const auto result = setup.run();
        EXPECT_EQ(result.state, State::failed);
        EXPECT_TRUE(result.message.contains("not signed by Apple")) << result.message.toStdString();
        EXPECT_TRUE(result.message.contains("See log file: "));
        EXPECT_TRUE(setup.installerRuns().isEmpty());
        EXPECT_FALSE(QFile::exists(setup.installerPath()));

        setup.installer = AppleSetupFixture::installerBytes(21 * AppleSetupFixture::kMiB);
        EXPECT_EQ(setup.run().state, State::installedNow);
        EXPECT_EQ(setup.server.requests.size(), 2);
    }
}

TEST(AppleSupportSetup, PackagesNotSignedByAppleAreRefused)
{
    AppleSetupFixture setup;
    setup.setEnv("FAKE_INSTALLER_UNSIGNED_MSI", "1");
    const auto result = setup.run();
    EXPECT_EQ(result.state, State::failed);
    EXPECT_TRUE(result.message.contains("AppleMobileDeviceSupport64.msi"));
    EXPECT_TRUE(result.message.contains("not signed by Apple"));
    EXPECT_FALSE(QFile::exists(setup.installerPath()));
    EXPECT_FALSE(QDir(setup.supportFolder).exists());
}

// What is checked and later run elevated sits in a folder of this user's own: never the
// shared temporary folder, never one someone else made or a link to one.
TEST(AppleSupportSetup, WorksOnlyInAFolderOfThisUsersOwn)
{
    EXPECT_FALSE(QDir::fromNativeSeparators(AppleSupportOptions{}.workFolder())
                     .startsWith(QDir::tempPath() + '/'));
    {
        AppleSetupFixture setup;
        QDir().mkpath(setup.options.workFolder());
        QFile::setPermissions(setup.options.workFolder(), QFileDevice::Permissions(0x7777));
        EXPECT_EQ(setup.run().state, State::installedNow) << setup.lastResult.message.toStdString();
        EXPECT_EQ(QFileInfo(setup.options.workFolder()).permissions() & 0x0077, 0);
    }
    {
        AppleSetupFixture setup;
        QTemporaryDir elsewhere;
        QDir().mkpath(setup.options.workRoot);
        ASSERT_TRUE(QFile::link(elsewhere.path(), setup.options.workFolder()));
        const auto result = setup.run();
        EXPECT_EQ(result.state, State::failed);
        EXPECT_TRUE(setup.server.requests.isEmpty());
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
        EXPECT_TRUE(setup.setupLog().contains("cannot be made private"));
    }
}

TEST(AppleSupportSetup, StalledDownloadIsAbandoned)
{
    AppleSetupFixture setup;
    setup.options.downloadStallTimeout = std::chrono::milliseconds(50);
    setup.server.setHandler([](const auto &) {
        test::LocalHttpServer::Response response;
        response.body = "x";
        response.stallAfterHead = true;
        return response;
    });
    EXPECT_EQ(setup.run().state, State::failed);
    EXPECT_TRUE(setup.setupLog().contains("Apple installer download failed: no data for 0.05 s"))
        << setup.setupLog().toStdString();
    EXPECT_FALSE(QFile::exists(setup.installerPath() + ".part"));
}
