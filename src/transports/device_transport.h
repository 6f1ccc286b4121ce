#pragma once

#include "core/device.h"
#include "platform/cancellation_token.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velto {

// One way of reaching devices (ADB, MTP, AFC). Every operation is a coroutine on the Qt
// event loop; arguments are taken by value because they must outlive the first
// suspension. Remote paths use "/" separators. Failures are raised as CommandFailure,
// RemoteFileError or StateError (core/errors.h); "nothing" results are not failures.
// Transports are owned by the TransportRegistry and live as long as the application.
class DeviceTransport {
public:
    virtual ~DeviceTransport() = default;

    // Devices reachable now, in the order found; may raise a coded StateError when a
    // device is present but unusable.
    virtual QCoro::Task<QList<Device>> getConnectedDevices() = 0;
    // Bare names of the immediate sub-folders; empty when the folder is missing.
    virtual QCoro::Task<QStringList> listDirectories(Device device, QString remotePath) = 0;
    // True only for an existing regular file.
    virtual QCoro::Task<bool> fileExists(Device device, QString remotePath) = 0;
    // True only for an existing folder.
    virtual QCoro::Task<bool> directoryExists(Device device, QString remotePath) = 0;
    // Creates the folder and missing parents; an existing folder is fine.
    virtual QCoro::Task<void> createDirectory(Device device, QString remotePath) = 0;
    // Copies the remote file over the local path. Local path first.
    virtual QCoro::Task<void> pullFile(Device device, QString localPath, QString remotePath) = 0;
    // Writes the local file over the remote path. Local path first.
    virtual QCoro::Task<void> pushFile(Device device, QString localPath, QString remotePath) = 0;
    // The whole content; nullopt when missing, unreadable or empty.
    virtual QCoro::Task<std::optional<QByteArray>> readFileBytes(Device device,
                                                                 QString remotePath) = 0;
    // A missing file is not an error.
    virtual QCoro::Task<void> deleteFile(Device device, QString remotePath) = 0;
    // Local time; nullopt when missing or unreadable.
    virtual QCoro::Task<std::optional<QDateTime>> getLastModified(Device device,
                                                                  QString remotePath) = 0;
    // Best effort; a missing path or a transport that cannot do it is not an error.
    virtual QCoro::Task<void> setFileModifiedNow(Device device, QString remotePath) = 0;

    // Operations started from now on end their outside programs (terminate, grace, kill)
    // when the token fires, and then raise; nullptr detaches. One overwrite at a time owns
    // the token (MissionTransfer binds it for its steps and detaches before restoring).
    // Transports that run no programs ignore it.
    virtual void setCancellation(CancellationTokenPtr token) { Q_UNUSED(token); }
};

} // namespace velto
