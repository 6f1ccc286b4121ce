/*
 * Checks how the bundled Windows tools get from the packaged assets into the tools folder, and
 * where tools are looked for when there are no assets. The fixture describes the folders in a
 * config, and the "exe" assets are shell launchers, so the written copies can really be run. Tests
 * either call ensureReady() directly or hand the setup to the transport through options before its
 * first use. File times, log text and the run count show whether work was done, skipped or
 * repeated.
 */
#include "ios_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace velto;
using namespace velto::test;

namespace {

// Builds the folders a tools setup looks at, inside one scratch folder.
class IosToolsSetupTest : public IosFakeDeviceTest {
protected:
    // Makes a fresh config on each call, so a test can change its copy without touching what the
    // helpers use. The asset root and the executable's folder are the same, so packaged assets can
    // also be found by the folder search.
    IosToolsSetup::Config config() const
    {
        IosToolsSetup::Config c;
        c.assetRoot = scratch.path() + QStringLiteral("/app");
        c.toolsFolder = scratch.path() + QStringLiteral("/support/native_tools_ios_windows");
        c.executableFolder = scratch.path() + QStringLiteral("/app");
        // The Windows builds are what is packaged; here they are small launchers.
        c.windowsTools = true;
        return c;
    }

    // Packages the tools as assets: the three "exe" are small launchers of the fakes,
    // so the written tools really run here.
    void packageAssets()
    {
        const QString shebang = QStringLiteral("#!/bin/sh\n");
        const QString pathLog = scratch.path() + QStringLiteral("/afc_path.log");
        // The launcher records the PATH it was given before exec replaces the shell with the fake,
        // so arguments and exit status pass straight through. A single > keeps just the last run's
        // PATH.
        writeAsset(QStringLiteral("afcclient.exe"),
                   (shebang +
                    QStringLiteral("echo \"$PATH\" > '%1'\nexec '%2' '%3' \"$@\"\n")
                        .arg(pathLog, pythonPath(), fakePath(QStringLiteral("fake_afcclient.py"))))
                       .toUtf8());
        writeAsset(
            QStringLiteral("idevice_id.exe"),
            (shebang + QStringLiteral("exec '%1' '%2' \"$@\"\n")
                           .arg(pythonPath(), fakePath(QStringLiteral("fake_idevice_id.py"))))
                .toUtf8());
        // Answers with a name that differs from the fake on PATH, so a listing shows which of the
        // two tools was started.
        writeAsset(QStringLiteral("idevicename.exe"),
                   (shebang + QStringLiteral("echo 'Named by the bundled tool'\n")).toUtf8());
        // Skips the first three keys, which must be the three programs; otherwise this loop would
        // overwrite their launchers with plain text. Each library's content includes its own key,
        // so mixed-up files would be noticed.
        for (const QString &key : IosToolsSetup::assetKeys().mid(3))
            writeFile(config().assetRoot + QLatin1Char('/') + key, key.toUtf8() + " library");
    }

    void writeAsset(const QString &name, const QByteArray &bytes)
    {
        writeFile(config().assetRoot + QStringLiteral("/asset/native_tools/windows/") + name,
                  bytes);
    }

    QString toolPath(const QString &name) const
    {
        return config().toolsFolder + QLatin1Char('/') + name;
    }

    // ASSERT macros need a function that returns void, and a failure here leaves just this helper.
    // The fixed time is far in the past, so a rewrite shows even when times are compared in whole
    // seconds.
    static void makeOld(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1000000000),
                                     QFileDevice::FileModificationTime));
    }
    static qint64 modifiedSeconds(const QString &path)
    {
        return QFileInfo(path).lastModified().toSecsSinceEpoch();
    }
};

TEST_F(IosToolsSetupTest, WritesTheBundledToolsAndRunsThemFromTheirFolder)
{
    packageAssets();
    LogTail log;
    // Has to be in place before transport() is first called, or the transport would be built with
    // the fixture's empty setup.
    options.toolsSetup = std::make_shared<IosToolsSetup>(config());

    const QList<Device> devices = runTask(transport().getConnectedDevices());
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0].name, QStringLiteral("Named by the bundled tool"));
    // The last part of a key is the file name, so the assets end up side by side in one flat
    // folder.
    for (const QString &key : IosToolsSetup::assetKeys()) {
        const QString name = key.section(QLatin1Char('/'), -1);
        EXPECT_EQ(readFile(toolPath(name)), readFile(config().assetRoot + QLatin1Char('/') + key))
            << name.toStdString();
    }
    EXPECT_TRUE(
        log.appended().contains(QStringLiteral("[IOS-AFC] bundled Windows tools ready at ") +
                                QDir::toNativeSeparators(config().toolsFolder)));

    // AFC runs start the written afcclient with its folder first on PATH (for its DLLs).
    runTask(transport().fileExists(device(), QStringLiteral("Documents")));
    // One run in total, from fileExists: the listing before it started no afcclient.
    EXPECT_EQ(afcRuns().size(), 1);
    const QString path =
        QString::fromUtf8(readFile(scratch.path() + QStringLiteral("/afc_path.log"))).trimmed();
    EXPECT_TRUE(
        path.startsWith(QDir::toNativeSeparators(config().toolsFolder) + QDir::listSeparator()))
        << path.toStdString();
}

// Three files cover the cases: one untouched, one with the same length but a changed byte, and one
// a byte short. The changed one shows that comparing sizes would not be enough.
TEST_F(IosToolsSetupTest, RewritesOnlyFilesWhoseBytesDiffer)
{
    packageAssets();
    runTask(IosToolsSetup(config()).ensureReady());

    const QString same = toolPath(QStringLiteral("libplist-2.0.dll"));
    const QString changed = toolPath(QStringLiteral("libssl-3-x64.dll"));
    const QString truncated = toolPath(QStringLiteral("libcrypto-3-x64.dll"));
    QByteArray bytes = readFile(changed);
    // Flips the lowest bit of the first byte, which is sure to differ while the length stays the
    // same.
    bytes[0] = bytes[0] ^ 1;
    writeFile(changed, bytes);
    writeFile(truncated, readFile(truncated).chopped(1));
    // Must come after the edits, since writing a file sets its time to now.
    for (const QString &path : {same, changed, truncated})
        makeOld(path);

    // A second start of the application: a new process, a new setup.
    runTask(IosToolsSetup(config()).ensureReady());
    // The old time is still there, so the file was left alone; the changed one below has a new
    // time and its asset's bytes again.
    EXPECT_EQ(modifiedSeconds(same), 1000000000);
    EXPECT_NE(modifiedSeconds(changed), 1000000000);
    EXPECT_EQ(readFile(changed), QByteArray("asset/native_tools/windows/libssl-3-x64.dll library"));
    EXPECT_EQ(readFile(truncated),
              QByteArray("asset/native_tools/windows/libcrypto-3-x64.dll library"));
}

TEST_F(IosToolsSetupTest, AFailedSetupIsLoggedAndNeverRetried)
{
    packageAssets();
    IosToolsSetup::Config broken = config();
    // A file where the tools folder should be.
    broken.toolsFolder = writeFile(scratch.path() + QStringLiteral("/support/blocked"), "file");
    // Keeps the search from finding the packaged assets next to the executable.
    broken.executableFolder = scratch.path() + QStringLiteral("/elsewhere");
    LogTail log;
    const auto setup = std::make_shared<IosToolsSetup>(broken);
    EXPECT_TRUE(runTask(setup->ensureReady()).empty());
    EXPECT_TRUE(
        log.appended().contains(QStringLiteral("[IOS-AFC] bundled Windows tool setup failed")));

    // With the obstacle gone a second attempt could succeed and create the folder. The run count
    // of 1 and the folder's absence below therefore show that the failed result was kept.
    QFile::remove(broken.toolsFolder);
    options.toolsSetup = setup;
    // Devices are still listed, through the tools on PATH.
    EXPECT_EQ(runTask(transport().getConnectedDevices()).size(), 1);
    EXPECT_EQ(setup->runCount(), 1);
    EXPECT_FALSE(QFileInfo::exists(broken.toolsFolder));
    EXPECT_TRUE(setup->locations().empty());
}

// Both calls are made before either result is waited for, so the second has to join the first run
// instead of starting its own. The setup must outlive both tasks.
TEST_F(IosToolsSetupTest, ConcurrentFirstCallsShareOneRun)
{
    packageAssets();
    IosToolsSetup setup(config());
    QCoro::Task<IosToolLocations> first = setup.ensureReady();
    QCoro::Task<IosToolLocations> second = setup.ensureReady();
    EXPECT_EQ(runTask(std::move(first)).afcclient, runTask(std::move(second)).afcclient);
    EXPECT_EQ(setup.runCount(), 1);
}

TEST_F(IosToolsSetupTest, WithoutAssetsExistingToolFoldersAreSearchedQuietly)
{
    IosToolsSetup probe(config());
    const QStringList folders = probe.searchFolders();
    const QString app = config().executableFolder;
    const QString packaged = IosToolsSetup::packagedAssetsFolderName();
    const QStringList expected = {
        app + QStringLiteral("/data/") + packaged + QStringLiteral("/asset/native_tools/windows"),
        app + QStringLiteral("/asset/native_tools/windows"),
    };
    // An ASSERT, because the loop below indexes folders by the expected size and a shorter list
    // would be read past its end.
    ASSERT_EQ(folders.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(QDir::fromNativeSeparators(folders[i]), expected[i]);

    // Later folders are found when the earlier ones are incomplete.
    for (const QString &name : {QStringLiteral("afcclient.exe"), QStringLiteral("idevice_id.exe")})
        writeFile(expected[0] + QLatin1Char('/') + name, "partial");
    // The second folder has all three programs while the first lacks idevicename.exe, so the
    // search has to pass over the first even though it comes earlier.
    for (const QString &name : {QStringLiteral("afcclient.exe"), QStringLiteral("idevice_id.exe"),
                                QStringLiteral("idevicename.exe")})
        writeFile(expected[1] + QLatin1Char('/') + name, "tool");
    LogTail log;
    IosToolsSetup setup(config());
    const IosToolLocations found = runTask(setup.ensureReady());
    // The result points at the folder where the tools lie, not at the tools folder of the config:
    // discovered tools are used in place and not copied.
    EXPECT_EQ(QDir::fromNativeSeparators(found.folder), expected[1]);
    EXPECT_EQ(QDir::fromNativeSeparators(found.afcclient),
              expected[1] + QStringLiteral("/afcclient.exe"));
    const QString text = log.appended();
    EXPECT_FALSE(text.contains(QStringLiteral("setup failed"))) << text.toStdString();
    EXPECT_TRUE(
        text.contains(QStringLiteral("[IOS-AFC] Windows tools discovered at ") + found.folder));
}

// Tools planted where the program is started from (a download folder, a shared checkout)
// are never found, and on other systems the Windows tools are neither installed nor
// searched: the system's own tools run through PATH.
TEST_F(IosToolsSetupTest, PlantedToolsAreNeverFound)
{
    const QString cwd = scratch.path() + QStringLiteral("/cwd");
    const QString packaged = IosToolsSetup::packagedAssetsFolderName();
    for (const QString &planted : {cwd + QStringLiteral("/asset/native_tools/windows"),
                                   cwd + QStringLiteral("/.tools/libimobiledevice-win"),
                                   cwd + QStringLiteral("/build/windows/x64/runner/Release/data/") +
                                       packaged + QStringLiteral("/asset/native_tools/windows")}) {
        for (const QString &name :
             {QStringLiteral("afcclient.exe"), QStringLiteral("idevice_id.exe"),
              QStringLiteral("idevicename.exe")})
            writeFile(planted + QLatin1Char('/') + name, "planted");
    }
    // Real assets are packaged too, so the case for another system has something it could install
    // and must leave alone.
    packageAssets();
    const QString previous = QDir::currentPath();
    // The working folder belongs to the whole process, so it is put back at the end for the tests
    // that follow.
    ASSERT_TRUE(QDir::setCurrent(cwd));
    struct Case {
        const char *name;
        IosToolsSetup::Config config;
    };
    IosToolsSetup::Config defaults = IosToolsSetup::defaultConfig();
    // Clearing it has to happen before ensureReady(), which could otherwise write into the real
    // folder of whoever runs the tests.
    defaults.toolsFolder.clear(); // nothing of the user's is written by this test
    IosToolsSetup::Config elsewhere = config();
    elsewhere.windowsTools = false;
    const Case cases[] = {
        {"the running program's places", defaults},
        {"another system", elsewhere},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // cleanPath removes any ".." parts first, so a folder inside the working folder cannot
        // slip past the prefix check.
        for (const QString &folder : IosToolsSetup(c.config).searchFolders())
            EXPECT_FALSE(QDir::cleanPath(folder).startsWith(cwd)) << folder.toStdString();
        EXPECT_TRUE(runTask(IosToolsSetup(c.config).ensureReady()).empty());
    }
    EXPECT_FALSE(QFileInfo::exists(elsewhere.toolsFolder));
    QDir::setCurrent(previous);
}

// An empty result is no error: the transport then starts idevice_id by its bare name, and the fake
// on PATH lists one device. Listing needs no afcclient run, hence the count of 0.
TEST_F(IosToolsSetupTest, WithoutAssetsOrFoldersBareNamesAreUsed)
{
    const auto setup = std::make_shared<IosToolsSetup>(config());
    EXPECT_TRUE(runTask(setup->ensureReady()).empty());
    options.toolsSetup = setup;
    EXPECT_EQ(runTask(transport().getConnectedDevices()).size(), 1);
    EXPECT_EQ(afcRuns().size(), 0);
}

} // namespace
