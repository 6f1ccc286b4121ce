#pragma once

// The home window with both mission panels over an in-memory ADB device, a private local
// folder and scripted prompts, composed the way the application composes it.

#include "home_window_stage.h"
#include "memory_transport.h"
#include "ui/home/home_services.h"
#include "ui/home/mission_panels.h"
#include "ui/main_window.h"

#include <QDateTime>
#include <QFuture>

#include <memory>

namespace velto::test {

// The in-memory device whose folder listings wait while a gate is set (a slow device).
class GatedMemoryTransport : public MemoryTransport {
public:
    std::optional<QFuture<void>> gate;
    // Pushes wait while it is set (a transfer held mid-push); pushHeld tells one waits.
    std::optional<QFuture<void>> pushGate;
    bool pushHeld = false;
    // Asks for the attached devices (the USB watcher's probes among them).
    int deviceProbes = 0;
    QCoro::Task<QList<Device>> getConnectedDevices() override;
    QCoro::Task<QStringList> listDirectories(Device device, QString remotePath) override;
    QCoro::Task<bool> directoryExists(Device device, QString remotePath) override;
    QCoro::Task<void> pushFile(Device device, QString localPath, QString remotePath) override;
};

struct MissionStage : HomeWindowStage {
    static inline const QString kRoot =
        QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");
    static inline const Device kPhone{QStringLiteral("SER1"), QStringLiteral("Pixel 7 Pro"),
                                      ConnectionType::adb};

    // The window shows `language`; the phone is an in-memory device unless `adb` is given
    // (then `device` stays null).
    explicit MissionStage(const QString &language = QStringLiteral("en"),
                          std::unique_ptr<DeviceTransport> adb = nullptr);

    // A mission on the device with a KMZ and (when given) a preview picture; gives its uuid.
    QString addDeviceMission(int n, const QDateTime &modified, const QByteArray &kmz,
                             const std::optional<QByteArray> &preview);
    // A file of the local folder.
    QString addLocalFile(const QString &name, const QByteArray &bytes, const QDateTime &modified);
    // The device list refresh that selects the phone and loads its missions.
    void connectPhone();
    // Waits until every row's thumbnail is finished (or the time is up).
    bool thumbnailsSettled(int timeoutMs = 20000);

    GatedMemoryTransport *device = nullptr;
    // Parts of the composition.
    ui::HomeServices *services = nullptr;
    ui::MissionPanels *panels = nullptr;
    app::TransferController *transfers = nullptr;
    ui::MainWindow *window = nullptr;
};

// A KMZ with a few waypoints around Zurich.
QByteArray smallMissionKmz(int waypoints = 3);

} // namespace velto::test
