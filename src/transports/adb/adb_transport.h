#pragma once

// Android phones and DJI remote controllers over the Android Debug Bridge.

#include "transports/adb/adb_client.h"
#include "transports/device_transport.h"

#include <memory>

namespace velto {

namespace adb {
class AdbDeviceTracker;
}

// Every operation is one or more adb runs, mostly "-s SERIAL shell TEXT" with remote
// paths quoted for the device shell. State (the adb program, running-command count, idle
// shutdown, per-device memories) belongs to the session, which the transport registry
// creates once for the application (tests hand in their own). Operations never use the
// AdbTransport object after they first suspend, so it may go away while they run.
class AdbTransport : public DeviceTransport {
public:
    AdbTransport(QString executableName, std::shared_ptr<adb::AdbSession> session);
    ~AdbTransport() override;

    // Devices in the "device" state with their user-given names where the device has one.
    // Also records which of them are DJI RC controllers. Throws when "adb devices" fails.
    QCoro::Task<QList<Device>> getConnectedDevices() override;
    // Unauthorized, offline and unpermitted devices of the last listing (adbListingHints).
    QStringList connectionHints() const override { return m_client.session->listingHints(); }
    QCoro::Task<QStringList> listDirectories(Device device, QString remotePath) override;
    QCoro::Task<bool> fileExists(Device device, QString remotePath) override;
    QCoro::Task<bool> directoryExists(Device device, QString remotePath) override;
    QCoro::Task<void> createDirectory(Device device, QString remotePath) override;
    QCoro::Task<void> pullFile(Device device, QString localPath, QString remotePath) override;
    // Verified push with the workarounds for DJI Fly's folders (adb_push.h).
    QCoro::Task<void> pushFile(Device device, QString localPath, QString remotePath) override;
    QCoro::Task<std::optional<QByteArray>> readFileBytes(Device device,
                                                         QString remotePath) override;
    QCoro::Task<void> deleteFile(Device device, QString remotePath) override;
    QCoro::Task<std::optional<QDateTime>> getLastModified(Device device,
                                                          QString remotePath) override;
    QCoro::Task<void> setFileModifiedNow(Device device, QString remotePath) override;
    void setCancellation(CancellationTokenPtr token) override;
    // One device-shell run for the whole root (adb_root_walk.h).
    QCoro::Task<std::optional<WaypointRootListing>> listWaypointRoot(Device device,
                                                                     QString root) override;
    // All the given roots in that one run.
    QCoro::Task<std::optional<QList<WaypointRootListing>>>
    listWaypointRoots(Device device, QStringList roots) override;
    // Every mission file of the root in one "exec-out" run (adb_mission_stream.h).
    QCoro::Task<bool> streamMissionFiles(Device device, QString root,
                                         MissionFileSink sink) override;
    // The session's idle shutdown of the ADB server, and its stop at exit.
    void setReleaseWhenIdle(bool release) override;
    QCoro::Task<void> releaseOnExit() override;
    QCoro::Task<void> releaseIfIdle() override;
    void noteSelectedDevice(const std::optional<Device> &selected) override;
    // Follows "adb track-devices" while the server is up (adb_device_tracker.h); not on
    // Windows, where the watcher's poll serves.
    void followDeviceChanges(std::function<void()> notice) override;

    // Extras for the DJI Fly check (package "dji.go.v5"); they take the adb serial.
    QCoro::Task<bool> isPackageOpen(QString serial, QString packageName);
    QCoro::Task<bool> isPackageInForeground(QString serial, QString packageName);
    QCoro::Task<void> forceStopPackage(QString serial, QString packageName);
    // Whether the last listing showed this serial as a DJI RC controller.
    bool isDjiRcControllerSerial(const QString &serial) const;

    // ADB server life (see AdbSession).
    void setSelectedDeviceUsesAdb(bool usesAdb);
    QCoro::Task<void> shutdownServerIfIdle();
    QCoro::Task<void> shutdownServerIfRunning();

    const std::shared_ptr<adb::AdbSession> &session() const { return m_client.session; }

private:
    adb::AdbClient m_client;
    std::unique_ptr<adb::AdbDeviceTracker> m_tracker;
};

} // namespace velto
