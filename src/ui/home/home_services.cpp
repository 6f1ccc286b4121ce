#include "ui/home/home_services.h"

#include "app/apple_support_texts.h"
#include "app/device_controller.h"
#include "app/log_console.h"
#include "app/preferences.h"
#include "app/service_address.h"
#include "app/user_prompts.h"
#include "core/errors.h"
#include "l10n/app_localizations.h"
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

QCoro::Task<void> askAndForget(app::UserPrompts *prompts, app::Prompt prompt)
{
    co_await prompts->ask(std::move(prompt));
}

} // namespace

HomeServices::HomeServices(app::UserPrompts &prompts, app::Preferences &preferences,
                           app::DeviceController &devices, app::LogConsole &console,
                           bool windowsHost)
    : m_prompts(prompts)
    , m_devices(devices)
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

    // Off Windows the plain error text would point at an installer that does not exist.
    if (!m_windowsHost) {
        m_devices.setShowsPlainIosErrorPrompts(false);
        QObject::connect(
            &m_devices, &app::DeviceController::iosSupportProblem, &m_usage,
            [this](const QString &code, const QString &) { showIosSupportHint(code); });
    }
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
}

void HomeServices::attach(MainWindow &window)
{
    window.attachUpdateBanner(m_updates);
    QObject::connect(window.toolbar(), &HomeToolbar::readabilityInfoRequested, &m_mtp, [this] {
        runDetached(m_mtp.showSelectedMtpReadabilityInfo(), QStringLiteral("MTP readability info"));
    });
}

void HomeServices::showIosSupportHint(const QString &code)
{
    app::Prompt prompt;
    // The same guards as the plain notices: one of each kind at a time.
    const bool toolsMissing = code == QLatin1String(codes::iosAfcWindowsToolsMissing);
    prompt.guardKey =
        toolsMissing ? QStringLiteral("iosAfcToolsMissing") : QStringLiteral("appleSupportMissing");
    prompt.title = l10n::tr(QStringLiteral("iphoneSupportRequired"));
    prompt.body = app::iosSystemPackagesHint();
    prompt.icon = app::PromptIcon::warning;
    prompt.buttons = {app::PromptButton{l10n::tr(QStringLiteral("close")), true}};
    runDetached(askAndForget(&m_prompts, std::move(prompt)), QStringLiteral("iOS support hint"));
}

} // namespace velto::ui
