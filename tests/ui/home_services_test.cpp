// The home screen's services wired to the controllers and the window: start-up hooks
// reaching the usage events and update checks (and honouring the statistics switch), the
// readability indicator opening its explanation, the iOS notices off and on Windows, and
// the exit hook closing a mission details dialog first.

#include "app/apple_support/apple_support_texts.h"
#include "app/service/service_address.h"
#include "apple_support_fixture.h"
#include "fake_device_transport.h"
#include "home_stack.h"
#include "l10n/app_localizations.h"
#include "l10n/language_switch.h"
#include "local_http_server.h"
#include "shell_fixture.h"
#include "test_support.h"
#include "transports/transport_registry.h"
#include "ui/home/home_services.h"
#include "ui/home/home_toolbar.h"
#include "ui/main_window.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class HomeServicesTest : public ::testing::Test {
protected:
    HomeServicesTest()
    {
        l10n::applyLanguage(QStringLiteral("en"));
        auto m = std::make_unique<test::FakeDeviceTransport>();
        auto i = std::make_unique<test::FakeDeviceTransport>();
        mtp = m.get();
        ios = i.get();
        registry.add(ConnectionType::mtp, std::move(m));
        registry.add(ConnectionType::iosAfc, std::move(i));
        stack = std::make_unique<test::HomeStack>(registry, *shell.preferences, shell.dir.path());
        window = std::make_unique<ui::MainWindow>(registry, *shell.preferences, *shell.locale,
                                                  stack->screen());
    }

    std::unique_ptr<ui::HomeServices> services(bool windowsHost)
    {
        auto made = std::make_unique<ui::HomeServices>(
            stack->prompts, *shell.preferences, *stack->devices, stack->console, windowsHost);
        made->attach(*window);
        return made;
    }

    test::ShellFixture shell;
    TransportRegistry registry;
    test::FakeDeviceTransport *mtp = nullptr;
    test::FakeDeviceTransport *ios = nullptr;
    std::unique_ptr<test::HomeStack> stack;
    std::unique_ptr<ui::MainWindow> window;
};

TEST_F(HomeServicesTest, StartupHooksSendAppOpenAndStartUpdateChecks)
{
    test::LocalHttpServer server;
    server.setHandler([](const auto &) {
        test::LocalHttpServer::Response response;
        response.body = R"({"update_available": false})";
        return response;
    });
    for (const bool statistics : {true, false}) {
        SCOPED_TRACE(statistics ? "statistics on" : "statistics off");
        server.requests.clear();
        shell.preferences->setSendUsageStatistics(statistics);
        auto made = services(false);
        const QString base = QString::fromLatin1(server.baseUrl());
        made->usageEvents().setEndpoint(base + QLatin1String(app::kUsageEventsPath));
        made->updateChecker().setEndpoint(base + QLatin1String(app::kUpdateCheckPath));
        QSignalSpy settled(&made->usageEvents(), &app::UsageEvents::eventSettled);
        QSignalSpy checked(&made->updateChecker(), &app::UpdateChecker::checkFinished);
        app::HomeHooks hooks;
        made->addHooksTo(hooks);

        test::runTask(hooks.sendAppOpen(QStringLiteral("1.2.3+45")));
        test::runTask(hooks.checkForUpdates());
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled.size() == 1 && checked.size() == 1; }));
        EXPECT_EQ(settled.first().at(0).toString(), "app_open");
        EXPECT_TRUE(made->updateChecker().periodicChecksActive());
        // The home screen's tear-down stops them.
        hooks.stopBackgroundWork();
        EXPECT_FALSE(made->updateChecker().periodicChecksActive());

        QStringList paths;
        for (const auto &request : server.requests)
            paths << QString::fromLatin1(request.path);
        // The update check is not affected by the statistics switch.
        EXPECT_TRUE(paths.contains(QLatin1String(app::kUpdateCheckPath)));
        EXPECT_EQ(paths.contains(QLatin1String(app::kUsageEventsPath)), statistics);
    }
}

TEST_F(HomeServicesTest, ReadabilityIndicatorOpensItsExplanation)
{
    auto made = services(false);
    mtp->devices = {
        {QStringLiteral("usb:2"), QStringLiteral("Phone (generic)"), ConnectionType::mtp}};
    test::runTask(stack->devices->refreshDevices());
    ASSERT_TRUE(stack->devices->selectedDeviceHasReadabilityIssue());
    const qsizetype before = stack->prompts.asked.size();
    emit window->toolbar()->readabilityInfoRequested();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stack->prompts.asked.size() == before + 1; }));
    EXPECT_EQ(stack->prompts.asked.last().widthPx, app::MtpDiagnostics::kDialogWidthPx);
}

TEST_F(HomeServicesTest, IosCodedErrorsOfferTheSetupOnWindowsAndNamePackagesElsewhere)
{
    const QString supportMissing = "IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING: no drivers";
    const QString toolsMissing = "IOS_AFC_WINDOWS_TOOLS_MISSING: the AFC tools are missing";
    const struct {
        bool windowsHost;
        QString error;
        QString body;
        int buttons;
        int widthPx;
    } cases[] = {
        {false, toolsMissing, app::iosSystemPackagesHint(), 1, 0},
        {false, supportMissing, app::iosSystemPackagesHint(), 1, 0},
        {true, toolsMissing, app::iosAfcToolsMissingText(), 1, 580},
        // Cancel and Install (not pressed here): nothing is downloaded or run.
        {true, supportMissing, l10n::tr(QStringLiteral("iosSupportMissingBody")), 2, 600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error.toStdString() + (c.windowsHost ? " windows" : " other"));
        stack->prompts.asked.clear();
        stack->prompts.notices.clear();
        stack->prompts.answers.clear(); // dismissed: Install is not pressed
        auto made = services(c.windowsHost);
        ios->error = c.error;
        test::runTask(stack->devices->refreshDevices());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !stack->prompts.asked.isEmpty(); }));
        QCoreApplication::processEvents();
        // Only the hint: the plain error notice is not shown as well.
        ASSERT_EQ(stack->prompts.asked.size(), 1);
        const app::Prompt &prompt = stack->prompts.asked.first();
        EXPECT_EQ(prompt.body, c.body);
        EXPECT_EQ(prompt.buttons.size(), c.buttons);
        EXPECT_EQ(prompt.widthPx, c.widthPx);
        // Every iOS support dialog shares one guard.
        EXPECT_EQ(prompt.guardKey, "iosSupportDialog");
        EXPECT_TRUE(stack->prompts.notices.isEmpty());
    }
}

TEST_F(HomeServicesTest, ExitHookClosesTheTopDetailsDialogFirst)
{
    auto made = services(false);
    app::HomeHooks hooks;
    made->addHooksTo(hooks);
    EXPECT_FALSE(hooks.closeDetailsDialog());
    auto *dialog = new QDialog(window.get());
    dialog->show();
    made->detailsDialogs().dialogOpened(dialog);
    EXPECT_TRUE(hooks.closeDetailsDialog());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(HomeServicesTest, DetailsFailuresAreTrackedLoggedAndShown)
{
    auto made = services(false);
    stack->console.attach();
    QSignalSpy settled(&made->usageEvents(), &app::UsageEvents::eventSettled);
    const QString missing = shell.dir.filePath(QStringLiteral("gone.kmz"));
    test::runTask(openLocalMissionDetails(made->missionDetailsServices(window.get()),
                                          {missing, QStringLiteral("gone.kmz"), {}}, {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled.size() == 2; }));
    EXPECT_EQ(settled.at(0).at(0).toString(), "mission_details_requested");
    EXPECT_EQ(settled.at(1).at(0).toString(), "mission_details_fail");
    EXPECT_EQ(made->detailsDialogs().openCount(), 0);
    ASSERT_EQ(stack->prompts.notices.size(), 1);
    EXPECT_TRUE(stack->prompts.notices.first().text.contains("Unable to parse mission details"));
    EXPECT_TRUE(stack->console.text().contains("Local mission details error: "));
}

TEST_F(HomeServicesTest, MissingAppleSupportIsInstalledFromTheWindowOnWindows)
{
    test::AppleSetupFixture setup; // no Apple service yet; fake sc, PowerShell and installer
    auto made = services(true);
    made->setAppleSupportOptions(setup.options);
    stack->console.attach();
    stack->prompts.answers = QQueue<int>({1, 0}); // Install, then OK on the result
    ios->error = "IOS_AFC_APPLE_MOBILE_DEVICE_SUPPORT_MISSING: no drivers";
    test::runTask(stack->devices->refreshDevices());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stack->prompts.asked.size() == 2; }, 20000));

    const app::Prompt &offer = stack->prompts.asked.at(0);
    EXPECT_EQ(offer.title, "iPhone support required");
    EXPECT_EQ(offer.widthPx, 600);
    const app::Prompt &result = stack->prompts.asked.at(1);
    EXPECT_EQ(result.title, "iPhone driver installation completed");
    EXPECT_EQ(result.icon, app::PromptIcon::success) << result.body.toStdString();
    EXPECT_EQ(result.widthPx, 600);
    ASSERT_EQ(result.buttons.size(), 1);
    EXPECT_EQ(result.buttons[0].text, "OK");
    EXPECT_FALSE(setup.installerRuns().isEmpty()) << "the downloaded installer was extracted";
    EXPECT_FALSE(setup.powershellRuns().isEmpty()) << "the packages were installed";
    // The progress stayed in the open dialog, up to the install stage.
    ASSERT_NE(offer.live, nullptr);
    EXPECT_EQ(offer.live->body(), "Installing drivers...");
    EXPECT_EQ(offer.live->busyText(), "Installing...");
    EXPECT_TRUE(stack->prompts.notices.isEmpty());
    EXPECT_TRUE(stack->console.text().contains(
        "Apple support setup result: Apple device support installed successfully."));
    // The devices were listed again while the dialog was still open: the phone's problem
    // came back and its guard kept a second setup from being offered.
    EXPECT_EQ(stack->prompts.refused, QStringList{"iosSupportDialog"});
}

} // namespace
