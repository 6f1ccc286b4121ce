#include "ui/home/home_composition.h"

#include "app/devices/device_controller.h"
#include "app/devices/usb_watcher.h"
#include "app/home/log_console.h"
#include "app/transfers/transfer_controller.h"
#include "ui/home/home_services.h"
#include "ui/home/mission_panels.h"
#include "ui/home/transfer_wiring.h"

#include <QPointer>

namespace velto::ui {

HomeComposition::HomeComposition(HomeCompositionParts parts)
{
    TransportRegistry &registry = parts.registry;
    const HomeScreen &screen = parts.screen;
    app::LogConsole &console = screen.console;
    m_services = std::make_unique<HomeServices>(parts.prompts, parts.preferences, screen.devices,
                                                console, parts.windowsHost);
    m_missions = std::make_unique<MissionPanels>(registry, parts.prompts, parts.preferences,
                                                 screen.devices, screen.home, console);
    // "Open site" of the update banner and dialogs opens like the gates' addresses: a
    // download page first lets an idle adb server go.
    m_services->updateChecker().setUrlOpener(
        [&registry](const QString &address) { openTransferAddress(registry, address); });
    app::HomeHooks homeHooks;
    m_services->addHooksTo(homeHooks);
    m_missions->addHooksTo(homeHooks);

    MissionPanels *missions = m_missions.get();
    HomeServices *services = m_services.get();
    app::TransferOptions transferOptions;
    transferOptions.serviceFor = [missions](ConnectionType kind) {
        return missions->missionServiceFor(kind);
    };
    transferOptions.backupsRoot = parts.backupsRoot;
    transferOptions.gates.updateInfo = [services] {
        return services->updateChecker().updateInfo();
    };
    transferOptions.gates.trackUsageEvent = [services](const QString &event, const QString &where,
                                                       app::UsageEventOptions options) {
        services->usageEvents().trackUsageEvent(event, where, std::move(options));
    };
    transferOptions.gates.openExternalUrl = [&registry](const QString &address) {
        openTransferAddress(registry, address);
    };
    transferOptions.log = [&console](const QString &line) {
        console.log(line);
    };
    m_transfers = std::make_unique<app::TransferController>(
        app::TransferParts{registry, screen.devices, missions->deviceMissions(),
                           missions->library(), missions->localPreviews(), parts.prompts,
                           screen.home.transferCounters()},
        std::move(transferOptions));

    app::TransferController *transfers = m_transfers.get();
    homeHooks.finishTransfersBeforeExit = [transfers] {
        return transfers->finishTransfersBeforeExit();
    };
    screen.home.setHooks(std::move(homeHooks));

    app::DeviceControllerHooks deviceHooks;
    m_missions->addHooksTo(deviceHooks);
    deviceHooks.checkDjiFly = [transfers] {
        return transfers->djiFlyCheck().refreshDjiFlyCheckState();
    };
    screen.devices.setHooks(std::move(deviceHooks));
    screen.watcher.addBusyCheck([transfers = QPointer<app::TransferController>(transfers)] {
        return transfers && transfers->isUsingDevice();
    });

    m_window =
        std::make_unique<MainWindow>(registry, parts.preferences, parts.locale, parts.screen);
    m_services->attach(*m_window);
    m_missions->attach(*m_window, *m_services);
    connectTransfers(*m_transfers, *m_missions, *m_window);
}

HomeComposition::~HomeComposition() = default;

} // namespace velto::ui
