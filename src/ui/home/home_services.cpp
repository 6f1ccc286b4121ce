#include "ui/home/home_services.h"

#include "app/apple_support/apple_setup_prompts.h"
#include "app/devices/device_controller.h"
#include "app/home/log_console.h"
#include "app/preferences.h"
#include "app/service/service_address.h"
#include "app/user_prompts.h"
#include "platform/error_hooks.h"
#include "ui/external_url.h"
#include "ui/home/home_toolbar.h"
#include "ui/main_window.h"

namespace velto::ui {

namespace {

QCoro::Task<void> finished()
{
    co_return;
}

} // namespace

HomeServices::HomeServices(app::UserPrompts &prompts, app::Preferences &preferences,
                           app::DeviceController &devices, app::LogConsole &console,
                           bool windowsHost)
    : m_prompts(prompts)
    , m_devices(devices)
    , m_console(console)
    , m_windowsHost(windowsHost)
    , m_updates(prompts)
    , m_mtp(prompts)
{
    app::logMissingServiceAddressOnce();
    m_usage.setStatisticsEnabledPredicate(
        [&preferences] { return preferences.sendUsageStatistics(); });
    m_usage.setUiModeProvider([&devices] {
        return devices.smartMode() ? QStringLiteral("smart") : QStringLiteral("nerd");
    });
    m_usage.setSelectedDeviceProvider([&devices] { return devices.selectedDevice(); });

    m_updates.setUrlOpener([](const QString &address) { openExternalUrl(address); });

    m_mtp.setSelectedDeviceProvider([&devices] { return devices.selectedDevice(); });
    m_mtp.setVerdictLookup(
        [&devices](const Device &device) { return devices.mtpReadabilityIssueFor(device); });
    m_mtp.setVerdictStore([&devices](const Device &device, app::MtpUsbReadabilityIssue issue) {
        devices.setMtpReadabilityIssue(device, issue);
    });
    m_mtp.setLogger([&console](const QString &line) { console.log(line); });

    // Windows offers the Apple setup; elsewhere the plain error text would point at an
    // installer that does not exist, so the notice names the system packages.
    m_devices.setShowsPlainIosErrorPrompts(false);
    QObject::connect(&m_devices, &app::DeviceController::iosSupportProblem, &m_usage,
                     [this](const QString &code, const QString &) { onIosSupportProblem(code); });
}

void HomeServices::addHooksTo(app::HomeHooks &hooks)
{
    hooks.sendAppOpen = [this](QString version) {
        // Start-up resolves the version once, just before the first update check.
        m_usage.setAppVersion(version);
        m_updates.setAppVersion(version);
        m_usage.trackUsageEvent(QStringLiteral("app_open"), QStringLiteral("home"));
        return finished();
    };
    hooks.checkForUpdates = [this] {
        m_updates.startUpdateChecks();
        return finished();
    };
    hooks.closeDetailsDialog = [this] {
        return m_detailsDialogs.closeTopMissionDetailsDialogIfOpen();
    };
    hooks.stopBackgroundWork = [earlier = hooks.stopBackgroundWork, this] {
        if (earlier)
            earlier();
        m_updates.stopUpdateChecks();
    };
}

void HomeServices::attach(MainWindow &window)
{
    window.attachUpdateBanner(m_updates);
    QObject::connect(window.toolbar(), &HomeToolbar::readabilityInfoRequested, &m_mtp, [this] {
        runDetached(m_mtp.showSelectedMtpReadabilityInfo(), QStringLiteral("MTP readability info"));
    });
}

MissionDetailsServices HomeServices::missionDetailsServices(QWidget *homeScreen)
{
    MissionDetailsServices services = missionDetailsServicesOver(m_usage, m_console, m_prompts);
    showDetailsOn(services, homeScreen, &m_detailsDialogs);
    return services;
}

app::AppleSetupParts HomeServices::appleSetupParts()
{
    app::AppleSetupParts parts;
    parts.prompts = &m_prompts;
    parts.runSetup = [this](app::AppleSupportProgressCallback onProgress) {
        return m_apple.ensureAppleDeviceSupportInstalled(std::move(onProgress));
    };
    parts.log = [this](const QString &line) {
        m_console.log(line);
    };
    parts.refreshDevices = [this] {
        return m_devices.refreshDevices();
    };
    return parts;
}

void HomeServices::onIosSupportProblem(const QString &code)
{
    if (m_windowsHost)
        runDetached(app::handleAppleSupportProblem(appleSetupParts(), code),
                    QStringLiteral("Apple support setup"));
    else
        runDetached(app::showIosSystemPackagesHint(&m_prompts), QStringLiteral("iOS support hint"));
}

} // namespace velto::ui
