#pragma once

// Wraps a real transport and records every call as "operation path", so tests over the
// fake tools can check which folders a listing walked and what an overwrite wrote.

#include "transports/device_transport.h"

#include <QStringList>

namespace velto::test {

class RecordingTransport : public DeviceTransport {
public:
    explicit RecordingTransport(DeviceTransport &inner)
        : m_inner(inner)
    {
    }

    QStringList calls;
    // Off: the one-step root listings and the streamed read are hidden, so the service walks
    // folder by folder and reads each mission file on its own.
    bool forwardRootListing = true;
    // The paths given to one operation, in order.
    QStringList pathsOf(const QString &operation) const;

    QCoro::Task<QList<Device>> getConnectedDevices() override;
    QCoro::Task<QStringList> listDirectories(Device device, QString remotePath) override;
    QCoro::Task<bool> fileExists(Device device, QString remotePath) override;
    QCoro::Task<bool> directoryExists(Device device, QString remotePath) override;
    QCoro::Task<void> createDirectory(Device device, QString remotePath) override;
    QCoro::Task<void> pullFile(Device device, QString localPath, QString remotePath) override;
    QCoro::Task<void> pushFile(Device device, QString localPath, QString remotePath) override;
    QCoro::Task<std::optional<QByteArray>> readFileBytes(Device device,
                                                         QString remotePath) override;
    QCoro::Task<void> deleteFile(Device device, QString remotePath) override;
    QCoro::Task<std::optional<QDateTime>> getLastModified(Device device,
                                                          QString remotePath) override;
    QCoro::Task<void> setFileModifiedNow(Device device, QString remotePath) override;
    void setCancellation(CancellationTokenPtr token) override
    {
        m_inner.setCancellation(std::move(token));
    }
    QCoro::Task<std::optional<WaypointRootListing>> listWaypointRoot(Device device,
                                                                     QString root) override;
    QCoro::Task<std::optional<QList<WaypointRootListing>>>
    listWaypointRoots(Device device, QStringList roots) override;
    QCoro::Task<bool> streamMissionFiles(Device device, QString root,
                                         MissionFileSink sink) override;

private:
    void record(const char *operation, const QString &path)
    {
        calls << QString::fromLatin1(operation) + QLatin1Char(' ') + path;
    }

    DeviceTransport &m_inner;
};

} // namespace velto::test
