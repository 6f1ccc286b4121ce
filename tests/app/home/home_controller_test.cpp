// The home screen's start-up order and log lines, the version retries, the storage
// fallbacks, the folder choice, the console rules, the life cycle and the exit rule, over
// fake transports with an injected clock and scripted version reads.

#include "app/devices/device_controller.h"
#include "app/devices/usb_watcher.h"
#include "app/home/home_controller.h"
#include "app/home/log_console.h"
#include "app/preferences.h"
#include "core/errors.h"
#include "fake_device_transport.h"
#include "scripted_user_prompts.h"
#include "test_support.h"
#include "transports/transport_registry.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace velto;
using namespace velto::app;
using namespace velto::test;

namespace {

struct VersionScript {
    // One answer per attempt: a value, "" (blank) or "!error" (raises).
    QStringList answers;
    int reads = 0;
};

QCoro::Task<QString> scriptedRead(std::shared_ptr<VersionScript> script)
{
    const int index = script->reads++;
    const QString answer = index < script->answers.size() ? script->answers[index] : QString();
    if (answer.startsWith(QLatin1Char('!')))
        throw StateError(answer.mid(1));
    co_return answer;
}

class HomeFixture : public ::testing::Test {
protected:
    HomeFixture()
    {
        support = dir.filePath(QStringLiteral("support"));
        temp = dir.filePath(QStringLiteral("tmp"));
        home = dir.filePath(QStringLiteral("home"));
        QDir().mkpath(support);
        QDir().mkpath(temp);
        QDir().mkpath(home);
        auto adbTransport = std::make_unique<FakeDeviceTransport>();
        adb = adbTransport.get();
        registry.add(ConnectionType::adb, std::move(adbTransport));

        console.setClock([this] { return now; });
        console.setMirror([this](const QString &line) { diagnostics << line; });
        const LogSink sink = [this](const QString &line) {
            console.log(line);
        };
        preferences = std::make_unique<Preferences>(sink, [this] { return supportFolder; });
        devices = std::make_unique<DeviceController>(registry, prompts, sink);
        devices->setClock([this] { return now; });
        UsbWatcherOptions watcherOptions;
        watcherOptions.listenToHotplugEvents = false;
        watcherOptions.debugSink = [](const QString &) {
        };
        watcher = std::make_unique<UsbWatcher>(*devices, watcherOptions);

        environment.appSupportFolder = [this] {
            return supportFolder;
        };
        environment.tempFolder = [this] {
            return temp;
        };
        environment.environmentVariable = [this](const QString &name) {
            return name == QLatin1String("HOME") ? home : QString();
        };
        environment.downloadsFolder = [this] {
            return platformDownloads;
        };
        environment.documentsFolder = [this] {
            return platformDocuments;
        };
        environment.bundledBackgroundPath = dir.filePath(QStringLiteral("bundle.jpg"));
        environment.generatedBackground = [this] {
            return generatedBackground;
        };
    }

    HomeController &makeHome()
    {
        HomeOptions options;
        options.versionReader = [script = version] {
            return scriptedRead(script);
        };
        options.wait = [this](int ms) {
            return recordWait(this, ms);
        };
        options.environment = environment;
        options.diagnostics = [this](const QString &line) {
            diagnostics << line;
        };
        homeController = std::make_unique<HomeController>(registry, *preferences, *devices,
                                                          *watcher, console, options);
        HomeHooks hooks;
        hooks.sendAppOpen = [this](QString value) {
            return record(this, "appOpen " + value);
        };
        hooks.checkForUpdates = [this] {
            return record(this, "updateCheck");
        };
        hooks.previewStorageReady = [this](auto folders, auto background) {
            steps << QStringLiteral("previewStorage %1 %2")
                         .arg(folders ? folders->local : QStringLiteral("-"))
                         .arg(background ? background->size() : -1);
        };
        hooks.useLocalFolder = [this](QString folder) {
            return record(this, "folder " + folder);
        };
        hooks.closeDetailsDialog = [this] {
            return detailsDialogOpen;
        };
        homeController->setHooks(hooks);
        return *homeController;
    }

    static QCoro::Task<void> recordWait(HomeFixture *f, int ms)
    {
        f->waits << ms;
        co_return;
    }
    static QCoro::Task<void> record(HomeFixture *f, QString step)
    {
        f->steps << step;
        if (step == f->failingStep)
            throw StateError(QStringLiteral("boom"));
        co_return;
    }

    // Starts the screen and lets the start-up sequence run to its end.
    void startAndFinish()
    {
        HomeController &home = homeController ? *homeController : makeHome();
        home.start();
        for (int i = 0; i < 200 && !home.isStartupFinished(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_TRUE(home.isStartupFinished());
    }

    QStringList messages() const
    {
        QStringList result;
        for (const QString &line : console.lines())
            result << line.mid(11); // "[HH:MM:SS] "
        return result;
    }

    QTemporaryDir dir;
    QString support, temp, home, supportFolder = {}, platformDownloads, platformDocuments;
    QByteArray generatedBackground = "generated-png";
    QDateTime now = QDateTime(QDate(2030, 5, 6), QTime(9, 5, 7));
    TransportRegistry registry;
    FakeDeviceTransport *adb = nullptr;
    ScriptedUserPrompts prompts;
    LogConsole console;
    QStringList diagnostics;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<DeviceController> devices;
    std::unique_ptr<UsbWatcher> watcher;
    StartupEnvironment environment;
    std::shared_ptr<VersionScript> version =
        std::make_shared<VersionScript>(VersionScript{{QStringLiteral("1.2.3+4")}});
    QList<int> waits;
    QStringList steps;
    QString failingStep;
    bool detailsDialogOpen = false;
    std::unique_ptr<HomeController> homeController;
};

TEST_F(HomeFixture, StartupRunsItsStepsInOrderAndFinishes)
{
    supportFolder = support;
    writeFile(support + "/ui_mode.txt", "nerd");
    writeFile(support + "/auto_usb_refresh.txt", "off");
    writeFile(support + "/non_velto_transfer_count.txt", " 7\n");
    const QString saved = dir.filePath("missions");
    QDir().mkpath(saved);
    writeFile(support + "/local_missions_folder_path.txt", (saved + "\n").toUtf8());
    writeFile(environment.bundledBackgroundPath, "jpeg-bytes");
    adb->devices = {Device{QStringLiteral("SER1"), QStringLiteral("Pixel"), ConnectionType::adb}};

    startAndFinish();
    HomeController &home = *homeController;

    EXPECT_FALSE(devices->smartMode());
    EXPECT_FALSE(watcher->isEnabled());
    EXPECT_EQ(home.appVersion(), QStringLiteral("1.2.3+4"));
    EXPECT_EQ(home.transferCounters().nonVeltoTransferCount(), 7);
    EXPECT_EQ(home.transferCounters().mandatoryUpdateTransferCount(), 0);
    EXPECT_EQ(home.localFolder(), saved);
    const QString local = support + "/preview_cache_local_kmz";
    EXPECT_EQ(steps,
              (QStringList{"appOpen 1.2.3+4", "updateCheck",
                           QStringLiteral("previewStorage %1 10").arg(local), "folder " + saved}));
    EXPECT_EQ(readFile(local + "/preview_bg_1200x900_v3.bin"), "jpeg-bytes");
    EXPECT_TRUE(QFileInfo(support + "/preview_cache_device_mission").isDir());

    const QStringList expected = {
        "Preview cache namespace updated to app build 1.2.3+4.",
        QStringLiteral("[PREVIEW] cache dirs ready: local=%1 device=%2")
            .arg(local, support + "/preview_cache_device_mission"),
        "[PREVIEW_BG] loaded bundle asset asset/branding/veltoLinkSfondoPreview.jpg (10B)",
        "Using saved local missions folder: " + saved,
        "Refreshing connected devices...",
        "Total devices found: 1.",
    };
    QStringList seen;
    for (const QString &m : messages())
        if (expected.contains(m))
            seen << m;
    EXPECT_EQ(seen, expected) << messages().join('\n').toStdString();
    EXPECT_EQ(devices->autoWatcherSignature(), QStringLiteral("adb|SER1"));
    EXPECT_TRUE(watcher->isStartupFinished());
    EXPECT_TRUE(diagnostics.contains("[UI] Total devices found: 1."));
}

TEST_F(HomeFixture, VersionIsTriedSixTimesWithGrowingWaits)
{
    const struct {
        QStringList answers;
        std::optional<QString> result;
        QList<int> waits;
        int errorLines;
    } cases[] = {
        {{"0.9+1"}, QStringLiteral("0.9+1"), {}, 0},
        {{"", "!no metadata", "  2.0+7 "}, QStringLiteral("2.0+7"), {250, 500}, 1},
        {{"", "", "", "", "", ""}, std::nullopt, {250, 500, 750, 1000, 1250}, 0},
        {{"!a", "!b", "!c", "!d", "!e", "!f", "7+7"}, std::nullopt, {250, 500, 750, 1000, 1250}, 6},
    };
    for (const auto &c : cases) {
        version = std::make_shared<VersionScript>(VersionScript{c.answers});
        waits.clear();
        steps.clear();
        console.clear();
        homeController.reset();
        makeHome();
        console.attach();
        runTask(homeController->initialize());
        EXPECT_EQ(homeController->appVersion(), c.result) << c.answers.join('|').toStdString();
        EXPECT_EQ(waits, c.waits) << c.answers.join('|').toStdString();
        const QStringList all = messages();
        EXPECT_EQ(all.filter("Unable to resolve app version from platform metadata: ").size(),
                  c.errorLines);
        EXPECT_EQ(all.count("App version unavailable. Preview rendering and update checks are "
                            "disabled."),
                  c.result ? 0 : 1);
        // No "app_open" without a version.
        EXPECT_EQ(steps.filter("appOpen").size(), c.result ? 1 : 0);
    }
}

TEST_F(HomeFixture, WithoutApplicationSupportFolderThePreviewCachesFallBackToTemp)
{
    supportFolder.clear();
    generatedBackground.clear();
    makeHome();
    console.attach();
    runTask(homeController->initialize());
    const QString root = temp + "/veltolink_preview_cache";
    const auto folders = homeController->previewCacheFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(QDir::fromNativeSeparators(folders->local), root + "/preview_cache_local_kmz");
    const QStringList all = messages();
    EXPECT_EQ(all.filter("[PREVIEW] fallback cache dirs ready: ").size(), 1);
    EXPECT_TRUE(all.filter("cache dir init failed on app support path").isEmpty());
    EXPECT_TRUE(all.contains("[PREFS] no base directory for local_missions_folder_path.txt"));
    EXPECT_TRUE(all.contains("[PREVIEW_BG] failed to build fallback background."));
    EXPECT_FALSE(homeController->previewBackground());
}

TEST_F(HomeFixture, PreviewBackgroundFallsBackFromBundleToDiskCopyToGenerated)
{
    const QString cache = dir.filePath("cache");
    QDir().mkpath(cache);
    const QString copy = cache + "/preview_bg_1200x900_v3.bin";
    const struct {
        QByteArray bundle, diskCopy, generated;
        std::optional<QByteArray> result;
        const char *line;
        QByteArray copyAfter;
    } cases[] = {
        {"BUNDLE", "OLD", "GEN", QByteArray("BUNDLE"),
         "[PREVIEW_BG] loaded bundle asset asset/branding/veltoLinkSfondoPreview.jpg (6B)",
         "BUNDLE"},
        {"", "OLD", "GEN", QByteArray("OLD"), "[PREVIEW_BG] loaded cached fallback background (3B)",
         "OLD"},
        {"", "", "GEN", QByteArray("GEN"), "[PREVIEW_BG] generated legacy fallback background (3B)",
         "GEN"},
        {"", "", "", std::nullopt, "[PREVIEW_BG] failed to build fallback background.", ""},
    };
    for (const auto &c : cases) {
        QFile::remove(environment.bundledBackgroundPath);
        QFile::remove(copy);
        if (!c.bundle.isEmpty())
            writeFile(environment.bundledBackgroundPath, c.bundle);
        if (!c.diskCopy.isEmpty())
            writeFile(copy, c.diskCopy);
        environment.generatedBackground = [g = c.generated] {
            return g;
        };
        QStringList lines;
        const auto result =
            preparePreviewBackground(cache, environment, [&](const QString &l) { lines << l; });
        EXPECT_EQ(result, c.result) << c.line;
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.line))) << lines.join('\n').toStdString();
        EXPECT_EQ(QFile::exists(copy) ? readFile(copy) : QByteArray(), c.copyAfter) << c.line;
    }
}

TEST_F(HomeFixture, LocalFolderChoiceWalksItsSixSteps)
{
    const QString pathFile = dir.filePath("local_missions_folder_path.txt");
    const QString saved = dir.filePath("saved");
    const QString platformDl = dir.filePath("platform_dl");
    const QString platformDoc = dir.filePath("platform_doc");
    enum Make { savedDir = 1, homeDl = 2, platDl = 4, homeDoc = 8, platDoc = 16 };
    const struct {
        const char *savedText;
        int make;
        QString expected;
        const char *line;
    } cases[] = {
        {"  SAVED \n", savedDir | homeDl, saved, "Using saved local missions folder: "},
        {"SAVED", homeDl, home + "/Downloads", "Saved local folder does not exist anymore: "},
        {"", homeDl | platDl, home + "/Downloads", nullptr},
        {"", platDl | homeDoc, platformDl, nullptr},
        {"", homeDoc | platDoc, home + "/Documents", "Downloads directory unavailable: "},
        {"", platDoc, platformDoc, "Downloads directory unavailable: "},
        {"", 0, QString(), "Documents directory unavailable: "},
    };
    for (const auto &c : cases) {
        for (const QString &p :
             {saved, platformDl, platformDoc, home + "/Downloads", home + "/Documents"})
            QDir(p).removeRecursively();
        QFile::remove(pathFile);
        if (*c.savedText)
            writeFile(pathFile, QString::fromUtf8(c.savedText).replace("SAVED", saved).toUtf8());
        const std::pair<int, QString> folders[] = {{savedDir, saved},
                                                   {homeDl, home + "/Downloads"},
                                                   {platDl, platformDl},
                                                   {homeDoc, home + "/Documents"},
                                                   {platDoc, platformDoc}};
        for (const auto &[flag, path] : folders)
            if (c.make & flag)
                QDir().mkpath(path);
        platformDownloads = platformDl;
        platformDocuments = platformDoc;
        QStringList lines;
        const QString chosen =
            chooseLocalMissionsFolder(pathFile, environment, [&](const QString &l) { lines << l; });
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(QFileInfo(chosen).fileName().startsWith("veltolink_local_"))
                << chosen.toStdString();
            EXPECT_TRUE(QFileInfo(chosen).isDir());
            EXPECT_TRUE(lines.contains("Using temporary local missions folder: " + chosen));
        } else {
            EXPECT_EQ(chosen, c.expected) << c.make;
        }
        if (c.line) {
            EXPECT_EQ(lines.filter(QString::fromUtf8(c.line)).size(), 1)
                << c.make << lines.join('\n').toStdString();
        }
    }
}

TEST_F(HomeFixture, AFailingStepIsLoggedAndStartupStillFinishes)
{
    supportFolder = support;
    failingStep = "updateCheck";
    adb->devices = {Device{QStringLiteral("SER1"), QStringLiteral("Pixel"), ConnectionType::adb}};
    startAndFinish();
    EXPECT_TRUE(messages().contains("Startup initialization error: boom"));
    // The remaining steps did not run, but the watcher's reference is stored.
    EXPECT_EQ(steps.filter("folder").size(), 0);
    EXPECT_EQ(adb->scans, 0);
    EXPECT_TRUE(watcher->isStartupFinished());
}

TEST_F(HomeFixture, ConsoleTakesLinesOnlyWhileTheWindowExistsButMirrorsAlways)
{
    console.log("before");
    console.attach();
    console.log("during");
    console.detach();
    console.log("after");
    EXPECT_EQ(console.lines(), QStringList{"[09:05:07] during"});
    EXPECT_EQ(diagnostics, (QStringList{"[UI] before", "[UI] during", "[UI] after"}));
    EXPECT_EQ(LogConsole::formatLine(QDateTime(QDate(2030, 1, 1), QTime(23, 4, 9)), "x"),
              "[23:04:09] x");
    console.clear();
    EXPECT_TRUE(console.isEmpty());
}

TEST_F(HomeFixture, LifecycleRestartsTheWatcherWithTheOtherPeriod)
{
    startAndFinish();
    HomeController &home = *homeController;
    EXPECT_EQ(watcher->currentIntervalMs(), 4000);
    home.onApplicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(home.isAppActive());
    EXPECT_EQ(watcher->currentIntervalMs(), 8000);
    home.onApplicationStateChanged(Qt::ApplicationHidden);
    home.onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(home.isAppActive());
    EXPECT_EQ(watcher->currentIntervalMs(), 4000);
    EXPECT_EQ(diagnostics.filter("[LIFECYCLE]"),
              (QStringList{"[LIFECYCLE] inactive", "[LIFECYCLE] hidden", "[LIFECYCLE] resumed"}));
}

TEST_F(HomeFixture, ExitClosesAnOpenDetailsDialogInsteadOfTheApplication)
{
    startAndFinish();
    detailsDialogOpen = true;
    EXPECT_FALSE(runTask(homeController->onExitRequested()));
    detailsDialogOpen = false;
    EXPECT_TRUE(runTask(homeController->onExitRequested()));
    EXPECT_EQ(diagnostics.count("[LIFECYCLE] onExitRequested"), 2);
    homeController->dispose();
    EXPECT_EQ(diagnostics.mid(diagnostics.indexOf("[LIFECYCLE] detach"), 2),
              (QStringList{"[LIFECYCLE] detach", "[UI] HomePage dispose"}));
    console.log("late");
    EXPECT_FALSE(console.lines().last().endsWith("late"));
}

TEST_F(HomeFixture, SettingsActOnTheRunningScreen)
{
    supportFolder = support;
    startAndFinish();
    HomeController &home = *homeController;
    EXPECT_TRUE(devices->smartMode());
    const int scansBefore = adb->scans;
    preferences->setSmartMode(false);
    EXPECT_FALSE(devices->smartMode());
    for (int i = 0; i < 20 && adb->scans == scansBefore; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(adb->scans, scansBefore + 1);
    home.setShowLogs(true);
    preferences->setSmartMode(true);
    EXPECT_FALSE(home.showLogs());
    preferences->setAutoUsbRefreshEnabled(false);
    EXPECT_FALSE(watcher->isEnabled());
    EXPECT_FALSE(watcher->isTimerActive());
}

} // namespace
