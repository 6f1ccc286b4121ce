#pragma once

// The transfer controller over in-memory devices (one transport per kind), a scripted
// prompt seam, a local folder with real files, counters in a private folder, recorded log
// lines and usage events, and a clock the test sets.

#include "app/device_missions/device_missions_controller.h"
#include "app/device_missions/device_preview_store.h"
#include "app/devices/device_controller.h"
#include "app/library/local_library.h"
#include "app/library/local_preview_store.h"
#include "app/transfers/transfer_controller.h"
#include "app/transfers/transfer_counters.h"

#include "app_test_support.h"
#include "kmz_fixtures.h"
#include "memory_transport.h"
#include "scripted_user_prompts.h"
#include "test_support.h"

#include "missions/mission_service.h"
#include "missions/waypoint_root_memory.h"
#include "transports/transport_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace velto::test {

inline const QString kTargetUuid = QStringLiteral("5f0c7e2a-1b2c-4d3e-8f90-a1b2c3d4e5f6");
inline const QString kAdbRoot = QStringLiteral("/sdcard/Android/data/dji.go.v5/files/waypoint");
inline const QString kIosRoot = QStringLiteral("Documents/wayline_mission");

struct RecordedEvent {
    QString event;
    QString screen;
    app::UsageEventOptions options;
};

class TransferFixture : public ::testing::Test {
public:
    explicit TransferFixture(ConnectionType kind = ConnectionType::mtp) { setUpKind(kind); }

    void setUpKind(ConnectionType kind)
    {
        for (ConnectionType k :
             {ConnectionType::adb, ConnectionType::mtp, ConnectionType::iosAfc}) {
            auto transport = std::make_unique<MemoryTransport>();
            memory[k] = transport.get();
            services[k] = std::make_unique<MissionService>(
                *transport, roots, [this](const QString &line) { lines << line; },
                MissionServiceHooks::forTransport(*transport));
            registry.add(k, std::move(transport));
        }
        device = Device{QStringLiteral("PHONE1"), QStringLiteral("Pixel 7"), kind};
        root = kind == ConnectionType::iosAfc ? kIosRoot : kAdbRoot;
        oldKmz = missionKmz(4);
        target.uuid = kTargetUuid;
        target.kmzPath = missionKmzPathIn(root, kTargetUuid);
        previewPath = root + "/map_preview/" + kTargetUuid + "/" + kTargetUuid + ".jpg";
        target.previewPath = previewPath;
        target.hasPreview = true;
        target.modifiedAt = QDateTime(QDate(2024, 3, 1), QTime(10, 0));
        dev().devices = {device};
        dev().addFile(target.kmzPath, oldKmz, target.modifiedAt);
        dev().addFile(*target.previewPath, "old preview", target.modifiedAt);

        devicePreviews.setAppVersion(QStringLiteral("2.0.0+3"));
        devicePreviews.setCacheFolder(cache.path());
        devicePreviews.setDelay([](int) -> QCoro::Task<void> { co_return; });
        deviceMissions.setServiceLookup([this](ConnectionType k) { return services[k].get(); });
        renderer.autoFinish = true;
        localPreviews.setAppVersion(QStringLiteral("2.0.0+3"));
        localPreviews.setSharedBackground(QByteArray("bg"));
        localPreviews.setRenderer(renderer.renderer());
        library.setFolderPath(folder.path());
        counters.initMandatoryUpdateTransferCounter();
        counters.initNonVeltoTransferCounter();
        devices.setSmartMode(false);

        app::TransferOptions options;
        options.serviceFor = [this](ConnectionType k) {
            return services[k].get();
        };
        options.backupsRoot = backups.path() + "/backups";
        options.gates.updateInfo = [this] {
            return updateInfo;
        };
        options.gates.trackUsageEvent = [this](const QString &event, const QString &screen,
                                               app::UsageEventOptions o) {
            events.append({event, screen, o});
        };
        options.gates.openExternalUrl = [this](const QString &url) {
            opened << url;
        };
        options.log = [this](const QString &line) {
            lines << line;
        };
        options.clock = [this] {
            return now;
        };
        // No waiting, but back through the event loop, as a real wait would.
        options.delay = [](int) -> QCoro::Task<void> {
            QTimer timer;
            timer.setSingleShot(true);
            timer.start(0);
            co_await timer;
        };
        controller = std::make_unique<app::TransferController>(
            app::TransferParts{registry, devices, deviceMissions, library, localPreviews, prompts,
                               counters},
            options);
    }

    // A fresh set of devices and controller (the device list and library stay).
    void rebuild(ConnectionType kind)
    {
        controller.reset();
        // The previous phone's preview reads may still be on their way back; their service
        // and transport stay until the test ends.
        retiredServices.push_back(std::move(services));
        services.clear();
        retiredRegistries.push_back(std::move(registry));
        registry = TransportRegistry();
        memory.clear();
        setUpKind(kind);
    }

    void setAnswers(std::initializer_list<int> answers)
    {
        prompts.answers.clear();
        for (int answer : answers)
            prompts.answers.enqueue(answer);
    }

    MemoryTransport &dev() { return *memory[device.connectionType]; }

    // Lists the device, selects it and loads its missions; selects the target.
    void connect()
    {
        runTask(devices.refreshDevices());
        ASSERT_TRUE(devices.selectedDevice().has_value());
        deviceMissions.setSelectedDevice(devices.selectedDevice());
        runTask(deviceMissions.loadMissionsForSelectedDevice());
        deviceMissions.selectMission(kTargetUuid);
        ASSERT_TRUE(deviceMissions.selectedMission().has_value());
        Mission listed = *deviceMissions.selectedMission();
        // The MTP folder walk does not look for previews; the Windows scan would report it.
        if (dev().hasFile(previewPath) && !listed.hasPreview) {
            listed.previewPath = previewPath;
            listed.hasPreview = true;
            deviceMissions.upsertDeviceMission(listed, true);
        }
        target = listed;
    }

    app::LocalMission addLocal(const QString &name, const QByteArray &bytes)
    {
        writeMissionFile(folder.path(), name, bytes, QDateTime::currentDateTime().addSecs(-60));
        runTask(library.scanLocalMissions());
        for (const app::LocalMission &mission : library.missions()) {
            if (mission.name == name)
                return mission;
        }
        ADD_FAILURE() << "not listed: " << name.toStdString();
        return {};
    }

    static QByteArray veltoKmz(int waypoints)
    {
        return makeKmz(syntheticWaylines(waypoints),
                       templateDocument("<wpml:author>VeltoLink Planner</wpml:author>"));
    }

    QStringList backupFiles() const
    {
        QStringList files;
        QDirIterator it(backups.path() + "/backups", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }
    static QStringList stagingFolders()
    {
        return QDir::temp().entryList({"veltolink_overwrite_*"}, QDir::Dirs);
    }
    QStringList eventNames() const
    {
        QStringList names;
        for (const RecordedEvent &e : events)
            names << e.event;
        return names;
    }
    QStringList noticeTexts() const
    {
        QStringList texts;
        for (const auto &notice : prompts.notices)
            texts << notice.text;
        return texts;
    }

    QTemporaryDir folder;
    QTemporaryDir backups;
    QTemporaryDir cache;
    QTemporaryDir privateTemp;
    ScopedEnv tmpEnv{"TMPDIR", privateTemp.path().toUtf8()};
    TransportRegistry registry;
    WaypointRootMemory roots;
    std::map<ConnectionType, MemoryTransport *> memory;
    std::map<ConnectionType, std::unique_ptr<MissionService>> services;
    std::vector<TransportRegistry> retiredRegistries;
    std::vector<std::map<ConnectionType, std::unique_ptr<MissionService>>> retiredServices;
    ScriptedUserPrompts prompts;
    QStringList lines;
    QList<RecordedEvent> events;
    QStringList opened;
    std::optional<app::UpdateInfo> updateInfo;
    QDateTime now = QDateTime(QDate(2030, 5, 6), QTime(10, 0));
    app::DeviceController devices{registry, prompts, [this](const QString &line) {
                                      lines << line;
                                  }};
    app::DevicePreviewStore devicePreviews;
    app::DeviceMissionsController deviceMissions{devicePreviews};
    ManualRenderer renderer;
    app::LocalPreviewStore localPreviews;
    app::LocalLibrary library{prompts, localPreviews};
    app::TransferCounters counters{[this](const QString &name) -> std::optional<QString> {
        return backups.path() + "/support/" + name;
    }};
    std::unique_ptr<app::TransferController> controller;

    Device device;
    QString root;
    QString previewPath;
    Mission target;
    QByteArray oldKmz;
};

} // namespace velto::test
