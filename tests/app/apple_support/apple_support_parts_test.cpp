#include "apple_support_fixture.h"

#include "app/apple_support/apple_support_detector.h"
#include "app/apple_support/apple_support_extractor.h"
#include "app/apple_support/apple_support_installer.h"
#include "app/apple_support/apple_support_script.h"
#include "app/apple_support/apple_support_texts.h"

#include "platform/app_paths.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::app;
using test::AppleSetupFixture;

TEST(AppleSupportDetector, StartsAStoppedServiceOnlyWhenItExists)
{
    struct Case {
        bool exists;
        bool running;
        bool startAccepted;
        bool result;
    } cases[] = {{false, false, true, false},
                 {true, true, true, true},
                 {true, false, true, true},
                 {true, false, false, false}};
    for (const Case &c : cases) {
        AppleSetupFixture setup;
        setup.setService(c.exists, c.running, c.startAccepted);
        const AppleSupportDetector detector(setup.options);
        EXPECT_EQ(test::runTask(detector.ensureServiceRunning()), c.result)
            << c.exists << c.running << c.startAccepted;
    }
}

TEST(AppleSupportDetector, SupportFoldersComeFromTheProgramFilesVariables)
{
    QProcessEnvironment environment;
    environment.insert("ProgramFiles", "C:\\Program Files");
    environment.insert("ProgramFiles(x86)", "D:\\Apps");
    const QStringList folders = AppleSupportDetector::defaultSupportFolders(environment);
    EXPECT_EQ(folders.value(0), joinNativePath({"C:\\Program Files", "Common Files", "Apple",
                                                "Mobile Device Support"}));
    EXPECT_EQ(folders.value(1),
              joinNativePath({"D:\\Apps", "Common Files", "Apple", "Mobile Device Support"}));
    EXPECT_EQ(folders.size(), isWindowsHost() ? 3 : 4);
}

TEST(AppleSupportExtractor, FindsThePackagesAnywhereInTheTree)
{
    QTemporaryDir root;
    test::writeFile(root.filePath("a/b/AppleMobileDeviceSupport64.MSI"), "x");
    test::writeFile(root.filePath("z/AppleApplicationSupport.msi"), "x");
    test::writeFile(root.filePath("AppleMobileDeviceSupport.msi.txt"), "x");
    const auto set = AppleSupportExtractor::tryFindRequiredMsis(root.path(), {});
    ASSERT_TRUE(set);
    EXPECT_TRUE(set->mobileSupportMsi.endsWith("AppleMobileDeviceSupport64.MSI"));
    EXPECT_TRUE(set->appSupportMsi.endsWith("AppleApplicationSupport.msi"));
    EXPECT_EQ(set->extractionRoot, root.path());

    QTemporaryDir onlyApp;
    test::writeFile(onlyApp.filePath("AppleApplicationSupport64.msi"), "x");
    EXPECT_FALSE(AppleSupportExtractor::tryFindRequiredMsis(onlyApp.path(), {}));
    EXPECT_FALSE(AppleSupportExtractor::tryFindRequiredMsis(root.filePath("missing"), {}));
}

TEST(AppleSupportInstaller, FindsTheJsonLineAfterNoise)
{
    EXPECT_FALSE(AppleSupportInstaller::findJsonObjectLine("done"));
    EXPECT_FALSE(AppleSupportInstaller::findJsonObjectLine("[1]\n{broken"));
    const auto reply = AppleSupportInstaller::findJsonObjectLine(
        "WARNING: x\r\n{\"rebootRequired\":true}\r\n{not json}\r\n");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->value("rebootRequired").toBool());
}

TEST(AppleSupportInstaller, ScriptChecksSignaturesBeforeEveryRun)
{
    const QString script = appleSupportInstallerScript();
    EXPECT_TRUE(script.contains("Get-AuthenticodeSignature -LiteralPath $Path"));
    EXPECT_TRUE(script.contains("'/qn', '/norestart', '/L*v'"));
    EXPECT_TRUE(script.contains("-Verb RunAs"));
    EXPECT_TRUE(script.contains("exit $NotSignedByAppleExitCode"));
    EXPECT_TRUE(script.contains("AppleApplicationSupport64.msi.log"));
    EXPECT_TRUE(script.contains("AppleMobileDeviceSupport64.msi.log"));
    // Inside Install-Msi the package is copied to a folder only administrators can change,
    // the copy's signature is checked, and msiexec installs that very copy.
    const qsizetype install = script.indexOf("function Install-Msi");
    const qsizetype copied =
        script.indexOf("Copy-Item -LiteralPath $Package -Destination $copy", install);
    const qsizetype checked = script.indexOf("Assert-SignedByApple $copy", install);
    const qsizetype run = script.indexOf("Start-Process -FilePath 'msiexec.exe'", install);
    EXPECT_LT(script.indexOf("$folder = New-AdminOnlyFolder", install), copied);
    EXPECT_LT(copied, checked);
    EXPECT_LT(checked, run);
    EXPECT_TRUE(script.contains("$msiArguments = @('/i', \"`\"$copy`\"\""));
    EXPECT_TRUE(script.contains("$acl.SetAccessRuleProtection($true, $false)"));
}

TEST(AppleSignatureCheck, SignerMustBeAppleInc)
{
    EXPECT_TRUE(AppleSignatureCheck::subjectNamesAppleInc(
        "CN=Apple Inc., OU=Digital Security, O=Apple Inc., L=Cupertino, C=US"));
    EXPECT_TRUE(AppleSignatureCheck::subjectNamesAppleInc("O=\"Apple Inc.\", C=US"));
    EXPECT_FALSE(AppleSignatureCheck::subjectNamesAppleInc("CN=Apple Inc.evil, O=Evil"));
    EXPECT_FALSE(AppleSignatureCheck::subjectNamesAppleInc("CN=Not Apple Inc., O=Mallory"));
    EXPECT_FALSE(AppleSignatureCheck::subjectNamesAppleInc("OU=Apple Inc., CN=Mallory"));
    EXPECT_FALSE(AppleSignatureCheck::subjectNamesAppleInc(""));
}

TEST(AppleSupportTexts, ProgressAndResultTexts)
{
    struct Case {
        QString stage;
        QString message;
        bool reached;
        QString body;
    } cases[] = {
        {"download", "Downloading Apple components... 42.5%", false,
         "Downloading Apple components... 42.5%"},
        {"download", "Downloading Apple components...", false, "Downloading Apple components..."},
        {"extract", "Extracting", false, "Preparing installation..."},
        {"install", "Installing", false, "Installing drivers..."},
        {"verify", "Final status", true, "Installing drivers..."},
    };
    for (const Case &c : cases) {
        const auto text = appleSetupProgressText({c.stage, c.message}, c.reached);
        EXPECT_EQ(text.body, c.body) << c.stage.toStdString();
        EXPECT_EQ(text.installStageReached, c.reached || c.stage == "install");
    }
    const AppleSupportSetupResult failed{AppleSupportSetupState::failed, true, "Boom."};
    EXPECT_EQ(appleSetupResultTitle(failed), "iPhone driver installation failed");
    EXPECT_EQ(appleSetupResultBody(failed),
              "Automatic installation failed.\n\nBoom.\n\nA system reboot is required before "
              "iPhone USB support is fully available.");
    const AppleSupportSetupResult done{AppleSupportSetupState::alreadyInstalled, false, "x"};
    EXPECT_EQ(appleSetupResultTitle(done), "iPhone driver installation completed");
    EXPECT_EQ(AppleSupportManager::setupApplies(), isWindowsHost());
}
