#include "ui/home/mission_panels.h"

#include "app/home/log_console.h"
#include "app/mission_lists/mission_dates.h"
#include "app/preferences.h"
#include "app/user_prompts.h"
#include "platform/error_hooks.h"
#include "ui/home/home_services.h"
#include "ui/home/home_status_bar.h"
#include "ui/home/mission_panel_placeholder.h"
#include "ui/main_window.h"
#include "ui/mission_details_dialogs.h"
#include "ui/missions/device_missions_panel.h"
#include "ui/missions/local_missions_panel.h"

#include <QLabel>
#include <QLayout>

namespace velto::ui {

namespace {

QString issueName(app::MtpUsbReadabilityIssue issue)
{
    switch (issue) {
    case app::MtpUsbReadabilityIssue::none:
        break;
    case app::MtpUsbReadabilityIssue::likelyNotFileTransfer:
        return QStringLiteral("likelyNotFileTransfer");
    case app::MtpUsbReadabilityIssue::djiRcUnsupported:
        return QStringLiteral("djiRcUnsupported");
    }
    return QStringLiteral("none");
}

// The hooks below are plain functions returning these coroutines: a coroutine lambda with
// captures would outlive its captures.
QCoro::Task<void> useLocalFolderAfter(std::function<QCoro::Task<void>(QString)> earlier,
                                      QPointer<app::LocalLibrary> library,
                                      std::optional<QString> preferenceFile, QString folder)
{
    if (earlier)
        co_await earlier(folder);
    if (!library)
        co_return;
    library->setPreferenceFile(preferenceFile.value_or(QString()));
    library->setFolderPath(folder);
    co_await library->scanLocalMissions();
}

QCoro::Task<void> loadMissionsOf(QPointer<app::DeviceMissionsController> controller, Device device,
                                 bool forcePreviewLazyRefresh)
{
    if (!controller)
        co_return;
    controller->setSelectedDevice(device);
    co_await controller->loadMissionsForSelectedDevice(forcePreviewLazyRefresh);
}

// A hook that runs what another part set first, then `extra`.
template <typename Hook, typename Extra> Hook chained(Hook first, Extra extra)
{
    if (!first)
        return Hook(std::move(extra));
    return [first = std::move(first), extra = std::move(extra)](auto &&...args) {
        first(args...);
        extra(args...);
    };
}

} // namespace

MissionPanels::MissionPanels(TransportRegistry &registry, app::UserPrompts &prompts,
                             app::Preferences &preferences, app::DeviceController &devices,
                             app::HomeController &home, app::LogConsole &console, QObject *parent)
    : QObject(parent)
    , m_prompts(prompts)
    , m_preferences(preferences)
    , m_devices(devices)
    , m_home(home)
    , m_console(console)
    , m_library(prompts, m_localPreviews)
    , m_deviceMissions(m_devicePreviews)
    , m_localModel(m_library, m_localPreviews)
    , m_deviceModel(m_deviceMissions)
    , m_services(registry, [console = &console](const QString &line) { console->log(line); })
{
    m_deviceMissions.setServiceLookup(
        [this](ConnectionType kind) { return missionServiceFor(kind); });
    m_deviceMissions.setReadabilityLookup([&devices](const Device &device) {
        return issueName(devices.mtpReadabilityIssueFor(device));
    });
    if (home.appVersion()) {
        m_localPreviews.setAppVersion(home.appVersion());
        m_devicePreviews.setAppVersion(home.appVersion());
    }

    connect(&m_library, &app::LocalLibrary::logMessage, this, &MissionPanels::log);
    connect(&m_localPreviews, &app::LocalPreviewStore::logMessage, this, &MissionPanels::log);
    connect(&m_deviceMissions, &app::DeviceMissionsController::logMessage, this,
            &MissionPanels::log);
    connect(&m_deviceMissions, &app::DeviceMissionsController::deviceLabelPromoted, this,
            &MissionPanels::promoteDeviceLabel);
    connect(&home, &app::HomeController::appVersionChanged, this, [this](const QString &version) {
        m_localPreviews.setAppVersion(version);
        m_devicePreviews.setAppVersion(version);
        m_localModel.thumbnails().clear();
        m_deviceModel.thumbnails().clear();
    });
    m_localModel.useExternalDateTick();
    m_deviceModel.useExternalDateTick();
    connect(&home, &app::HomeController::relativeTimeTick, &m_localModel,
            &app::LocalMissionListModel::refreshDates);
    connect(&home, &app::HomeController::relativeTimeTick, &m_deviceModel,
            &app::DeviceMissionListModel::refreshDates);
    connectDeviceController();
}

MissionPanels::~MissionPanels() = default;

void MissionPanels::log(const QString &line)
{
    m_console.log(line);
}

void MissionPanels::connectDeviceController()
{
    connect(&m_devices, &app::DeviceController::deviceMissionsCleared, &m_deviceMissions,
            &app::DeviceMissionsController::clearSelectedDevice);
    connect(&m_devices, &app::DeviceController::missionsReloadRequested, this,
            [this](const Device &device) {
                runDetached(loadMissionsOf(&m_deviceMissions, device, false),
                            QStringLiteral("device missions reload"));
            });
    connect(&m_devices, &app::DeviceController::refreshingChanged, this, [this](bool refreshing) {
        if (m_devicePanel)
            m_devicePanel->setDeviceRefreshing(refreshing);
    });
    // "Send to device" needs a device, a device mission and a local mission.
    const auto refreshLocal = [this] {
        if (m_localPanel)
            m_localPanel->refreshState();
    };
    connect(&m_devices, &app::DeviceController::devicesChanged, this, refreshLocal);
    connect(&m_deviceMissions, &app::DeviceMissionsController::selectionChanged, this,
            refreshLocal);
    connect(&m_deviceMissions, &app::DeviceMissionsController::missionsChanged, this, refreshLocal);
}

MissionService *MissionPanels::missionServiceFor(ConnectionType kind)
{
    return m_services.serviceFor(kind);
}

void MissionPanels::addHooksTo(app::HomeHooks &hooks)
{
    hooks.useLocalFolder = [earlier = hooks.useLocalFolder,
                            library = QPointer<app::LocalLibrary>(&m_library),
                            &preferences = m_preferences](QString folder) {
        return useLocalFolderAfter(earlier, library,
                                   preferences.resolveFile(app::LocalLibrary::kPreferenceFileName),
                                   folder);
    };
    hooks.previewStorageReady =
        chained(hooks.previewStorageReady, [this](std::optional<app::PreviewCacheFolders> folders,
                                                  std::optional<QByteArray> background) {
            m_localPreviews.setCacheFolder(folders ? std::optional(folders->local) : std::nullopt);
            m_devicePreviews.setCacheFolder(folders ? std::optional(folders->device)
                                                    : std::nullopt);
            m_localPreviews.setSharedBackground(std::move(background));
        });
    hooks.clearPreviewCaches = chained(hooks.clearPreviewCaches, [this] {
        m_localPreviews.forgetAll();
        m_localModel.thumbnails().clear();
        m_deviceModel.thumbnails().clear();
    });
    // Dropping the device's missions bumps the load generation, so a running load and the
    // waypoint work it would start are dropped.
    hooks.stopBackgroundWork =
        chained(hooks.stopBackgroundWork, [this] { m_deviceMissions.clearSelectedDevice(); });
}

void MissionPanels::addHooksTo(app::DeviceControllerHooks &hooks)
{
    hooks.loadMissions =
        [controller = QPointer<app::DeviceMissionsController>(&m_deviceMissions)](Device device) {
            return loadMissionsOf(controller, device, false);
        };
    hooks.missionsLoading = [this] {
        return m_deviceMissions.isLoading();
    };
}

void MissionPanels::attach(MainWindow &window, HomeServices &services)
{
    m_window = &window;
    m_homeServices = &services;

    auto *local = new LocalMissionsPanel(m_library, m_localModel);
    local->setSendPrecondition([this] { return canSendToDevice(); });
    auto *device = new DeviceMissionsPanel(m_deviceMissions, m_deviceModel);
    device->setDeviceRefreshing(m_devices.isRefreshing());
    // The panels carry their own header rows with the title among the buttons.
    for (MissionPanelPlaceholder *slot :
         {window.localMissionsPanel(), window.deviceMissionsPanel()}) {
        slot->header()->hide();
        slot->layout()->setContentsMargins(0, 0, 0, 0);
    }
    // Placed in reading order (the device panel on the left first), so Tab visits them so.
    window.deviceMissionsPanel()->setBody(device);
    window.localMissionsPanel()->setBody(local);
    m_localPanel = local;
    m_devicePanel = device;
    connect(device, &DeviceMissionsPanel::localMissionDropped, this,
            &MissionPanels::localMissionDropped);
    // The status bar counts both lists; a folder chosen later replaces the start-up one.
    HomeStatusBar *status = window.homeStatusBar();
    connect(&m_library, &app::LocalLibrary::folderPathChanged, status,
            [this, status] { status->setLocalPath(m_library.folderPath().value_or(QString())); });
    connect(&m_library, &app::LocalLibrary::missionsChanged, status,
            [this, status] { status->setLocalCount(int(m_library.missions().size())); });
    connect(&m_deviceMissions, &app::DeviceMissionsController::missionsChanged, status,
            [this, status] { status->setMissionCount(int(m_deviceMissions.missions().size())); });

    connect(&m_library, &app::LocalLibrary::detailsRequested, this,
            &MissionPanels::openLocalDetails);
    connect(&m_deviceMissions, &app::DeviceMissionsController::detailsRequested, this,
            &MissionPanels::openDeviceDetails);
    connect(&m_deviceMissions, &app::DeviceMissionsController::mtpModeHintRequested, this, [this] {
        if (m_homeServices)
            m_homeServices->mtpDiagnostics().maybeShowMtpModeHint();
    });
}

LocalMissionsPanel *MissionPanels::localPanel() const
{
    return m_localPanel;
}

DeviceMissionsPanel *MissionPanels::devicePanel() const
{
    return m_devicePanel;
}

void MissionPanels::setTransfersRunning(bool sending, bool downloading)
{
    m_sending = sending;
    m_downloading = downloading;
    if (m_devicePanel)
        m_devicePanel->setTransfersRunning(sending, downloading);
    if (m_localPanel)
        m_localPanel->refreshState();
}

bool MissionPanels::canSendToDevice() const
{
    return m_devices.selectedDevice().has_value() &&
           m_deviceMissions.selectedMission().has_value() && !m_sending;
}

void MissionPanels::promoteDeviceLabel(const Device &relabelled)
{
    // The device list renames its entry that still carries the "(generic)" tag.
    for (const Device &listed : m_devices.devices()) {
        if (listed.id == relabelled.id && listed.connectionType == relabelled.connectionType)
            m_devices.promoteGenericMtpDeviceLabel(listed);
    }
}

void MissionPanels::openLocalDetails(const app::LocalMission &mission)
{
    if (!m_window || !m_homeServices)
        return;
    const LocalMissionRef ref{mission.path, mission.name, mission.modified};
    runDetached(openLocalMissionDetails(m_homeServices->missionDetailsServices(m_window), ref,
                                        localPreviewLoader(&m_localPreviews, mission)),
                QStringLiteral("local mission details"));
}

void MissionPanels::openDeviceDetails(const Mission &mission)
{
    if (!m_window || !m_homeServices)
        return;
    const std::optional<Device> device = m_deviceMissions.selectedDevice();
    BytesLoader kmz;
    if (device) {
        if (MissionService *service = missionServiceFor(device->connectionType))
            kmz = deviceKmzLoader(service, *device, mission);
    }
    runDetached(openDeviceMissionDetails(m_homeServices->missionDetailsServices(m_window), device,
                                         mission, devicePreviewLoader(&m_deviceMissions, mission),
                                         kmz),
                QStringLiteral("device mission details"));
}

} // namespace velto::ui
