#pragma once

// The home window with both mission panels over an in-memory ADB device, a private local
// folder and scripted prompts, wired the way the application wires them.

#include "home_stack.h"
#include "memory_transport.h"
#include "shell_fixture.h"
#include "transports/transport_registry.h"
#include "ui/home/home_services.h"
#include "ui/home/mission_panels.h"
#include "ui/main_window.h"

#include <QDateTime>
#include <QFuture>
#include <QTemporaryDir>

#include <memory>

namespace velto::test {

// The in-memory device whose folder listings wait while a gate is set (a slow device).
class GatedMemoryTransport : public MemoryTransport {
public:
    std::optional<QFuture<void>> gate;
    QCoro::Task<QStringList> listDirectories(Device device, QString remotePath) override;
    QCoro::Task<bool> directoryExists(Device device, QString remotePath) override;
};

struct MissionStage {
    static inline const QString kRoot =
        QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");
    static inline const Device kPhone{QStringLiteral("SER1"), QStringLiteral("Pixel 7 Pro"),
                                      ConnectionType::adb};

    // The window shows `language`; the phone is an in-memory device unless `adb` is given
    // (then `device` stays null).
    explicit MissionStage(const QString &language = QStringLiteral("en"),
                          std::unique_ptr<DeviceTransport> adb = nullptr);
    ~MissionStage();

    // A mission on the device with a KMZ and (when given) a preview picture; gives its uuid.
    QString addDeviceMission(int n, const QDateTime &modified, const QByteArray &kmz,
                             const std::optional<QByteArray> &preview);
    // A file of the local folder.
    QString addLocalFile(const QString &name, const QByteArray &bytes, const QDateTime &modified);
    // Start-up's folder choice, as the home controller hands it over.
    void useLocalFolder();
    // The device list refresh that selects the phone and loads its missions.
    void connectPhone();
    // Waits until every row's thumbnail is finished (or the time is up).
    bool thumbnailsSettled(int timeoutMs = 20000);
    void settle();

    ShellFixture shell;
    QTemporaryDir localFolder;
    TransportRegistry registry;
    GatedMemoryTransport *device = nullptr;
    std::unique_ptr<HomeStack> stack;
    std::unique_ptr<ui::HomeServices> services;
    std::unique_ptr<ui::MissionPanels> panels;
    app::HomeHooks homeHooks;
    std::unique_ptr<ui::MainWindow> window;
};

// A KMZ with a few waypoints around Zurich.
QByteArray smallMissionKmz(int waypoints = 3);

} // namespace velto::test
