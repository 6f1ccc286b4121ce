#pragma once

// A DeviceController over three fake transports, a scripted prompt seam, a recorded
// console and a clock the test moves by hand.

#include "app/devices/device_controller.h"
#include "fake_device_transport.h"
#include "scripted_user_prompts.h"
#include "transports/transport_registry.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace velto::test {

class ControllerFixture : public ::testing::Test {
protected:
    ControllerFixture()
    {
        auto adbTransport = std::make_unique<FakeDeviceTransport>();
        auto mtpTransport = std::make_unique<FakeDeviceTransport>();
        auto iosTransport = std::make_unique<FakeDeviceTransport>();
        adb = adbTransport.get();
        mtp = mtpTransport.get();
        ios = iosTransport.get();
        registry.add(ConnectionType::adb, std::move(adbTransport));
        registry.add(ConnectionType::mtp, std::move(mtpTransport));
        registry.add(ConnectionType::iosAfc, std::move(iosTransport));
        controller = std::make_unique<app::DeviceController>(
            registry, prompts, [this](const QString &line) { lines.append(line); });
        controller->setClock([this] { return now; });
        app::DeviceControllerHooks hooks;
        hooks.loadMissions = [this](Device device) {
            return recordMissionLoad(this, device);
        };
        hooks.missionsLoading = [this] {
            return missionsLoading;
        };
        controller->setHooks(hooks);
    }

    static QCoro::Task<void> recordMissionLoad(ControllerFixture *fixture, Device device)
    {
        fixture->missionLoads.append(device);
        co_return;
    }

    void advanceSeconds(double seconds) { now = now.addMSecs(qint64(seconds * 1000)); }
    int countLines(const QString &line) const { return int(lines.count(line)); }
    QStringList selectedIds() const
    {
        return controller->selectedDevice() ? QStringList{controller->selectedDevice()->id}
                                            : QStringList{};
    }

    TransportRegistry registry;
    FakeDeviceTransport *adb = nullptr;
    FakeDeviceTransport *mtp = nullptr;
    FakeDeviceTransport *ios = nullptr;
    ScriptedUserPrompts prompts;
    QStringList lines;
    QDateTime now = QDateTime(QDate(2030, 5, 6), QTime(10, 0));
    QList<Device> missionLoads;
    bool missionsLoading = false;
    std::unique_ptr<app::DeviceController> controller;
};

} // namespace velto::test
