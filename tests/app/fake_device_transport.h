#pragma once

// A transport that only lists devices, configured by the test: what it reports, whether
// it raises, and how long it takes (its own deadline, like a tool run near a time-out).

#include "transports/device_transport.h"

#include <QList>
#include <QString>

#include <optional>

namespace velto::test {

class FakeDeviceTransport : public DeviceTransport {
public:
    QList<Device> devices;
    // Raised as a StateError by getConnectedDevices.
    std::optional<QString> error;
    // getConnectedDevices answers after this many milliseconds on the event loop.
    int answerAfterMs = 0;
    int scans = 0;
    // What connectionHints() answers.
    QStringList hints;

    QCoro::Task<QList<Device>> getConnectedDevices() override;
    QCoro::Task<QStringList> listDirectories(Device, QString) override;
    QCoro::Task<bool> fileExists(Device, QString) override;
    QCoro::Task<bool> directoryExists(Device, QString) override;
    QCoro::Task<void> createDirectory(Device, QString) override;
    QCoro::Task<void> pullFile(Device, QString, QString) override;
    QCoro::Task<void> pushFile(Device, QString, QString) override;
    QCoro::Task<std::optional<QByteArray>> readFileBytes(Device, QString) override;
    QCoro::Task<void> deleteFile(Device, QString) override;
    QCoro::Task<std::optional<QDateTime>> getLastModified(Device, QString) override;
    QCoro::Task<void> setFileModifiedNow(Device, QString) override;
    QStringList connectionHints() const override { return hints; }
};

} // namespace velto::test
