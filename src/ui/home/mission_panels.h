#pragma once

#include "app/device_missions/device_mission_list_model.h"
#include "app/device_missions/device_missions_controller.h"
#include "app/device_missions/device_preview_store.h"
#include "app/device_missions/mission_services.h"
#include "app/devices/device_controller.h"
#include "app/home/home_controller.h"
#include "app/library/local_library.h"
#include "app/library/local_mission_list_model.h"
#include "app/library/local_preview_store.h"
#include "core/device.h"

#include <QHash>
#include <QObject>
#include <QPointer>

namespace velto {
class MissionService;
class TransportRegistry;
namespace app {
class LogConsole;
class Preferences;
class UserPrompts;
} // namespace app
} // namespace velto

namespace velto::ui {

class DeviceMissionsPanel;
class HomeServices;
class LocalMissionsPanel;
class MainWindow;

// The home screen's two mission panels and everything behind them: the local library with
// its preview store, the device missions with theirs, both list models, and the mission
// services of the transports. It fills the start-up and device hooks that feed them, puts
// the panels into the window, and routes their requests (details, the MTP mode hint, log
// lines). Transfers are not its business: their requests are signals of the library and
// the device missions controller, and the panels only report a local mission dropped on a
// device mission. Everything given must outlive this object; the window must not.
class MissionPanels : public QObject {
    Q_OBJECT
public:
    MissionPanels(TransportRegistry &registry, app::UserPrompts &prompts,
                  app::Preferences &preferences, app::DeviceController &devices,
                  app::HomeController &home, app::LogConsole &console, QObject *parent = nullptr);
    ~MissionPanels() override;

    // useLocalFolder, previewStorageReady, clearPreviewCaches and stopBackgroundWork; a hook
    // another part already set runs first.
    void addHooksTo(app::HomeHooks &hooks);
    // loadMissions and missionsLoading; checkDjiFly is left as it is.
    void addHooksTo(app::DeviceControllerHooks &hooks);
    // Puts both panels into the window and opens details and the MTP mode hint through the
    // home services. Call once.
    void attach(MainWindow &window, HomeServices &services);

    app::LocalPreviewStore &localPreviews() { return m_localPreviews; }
    app::LocalLibrary &library() { return m_library; }
    app::DevicePreviewStore &devicePreviews() { return m_devicePreviews; }
    app::DeviceMissionsController &deviceMissions() { return m_deviceMissions; }
    app::LocalMissionListModel &localModel() { return m_localModel; }
    app::DeviceMissionListModel &deviceModel() { return m_deviceModel; }
    // The mission service of a connection kind; null when the registry has no transport
    // for it. Shared with the transfer flow.
    MissionService *missionServiceFor(ConnectionType kind);
    // Null before attach() and after the window is gone.
    LocalMissionsPanel *localPanel() const;
    DeviceMissionsPanel *devicePanel() const;

    // What the transfer flow runs: a send (overwrite) or a download of a device mission.
    void setTransfersRunning(bool sending, bool downloading);
    bool isSendingMission() const { return m_sending; }

signals:
    // A local mission row was dropped on a device mission row.
    void localMissionDropped(const QString &localPath, const QString &deviceUuid);

private:
    void log(const QString &line);
    void connectDeviceController();
    void openLocalDetails(const app::LocalMission &mission);
    void openDeviceDetails(const Mission &mission);
    void promoteDeviceLabel(const Device &relabelled);
    bool canSendToDevice() const;

    app::UserPrompts &m_prompts;
    app::Preferences &m_preferences;
    app::DeviceController &m_devices;
    app::HomeController &m_home;
    app::LogConsole &m_console;
    app::LocalPreviewStore m_localPreviews;
    app::LocalLibrary m_library;
    app::DevicePreviewStore m_devicePreviews;
    app::DeviceMissionsController m_deviceMissions;
    app::LocalMissionListModel m_localModel;
    app::DeviceMissionListModel m_deviceModel;
    app::MissionServices m_services;
    QPointer<MainWindow> m_window;
    HomeServices *m_homeServices = nullptr;
    QPointer<LocalMissionsPanel> m_localPanel;
    QPointer<DeviceMissionsPanel> m_devicePanel;
    bool m_sending = false;
    bool m_downloading = false;
};

} // namespace velto::ui
