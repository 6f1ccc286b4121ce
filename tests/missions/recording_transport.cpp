#include "recording_transport.h"

namespace velto::test {

QStringList RecordingTransport::pathsOf(const QString &operation) const
{
    QStringList paths;
    const QString prefix = operation + QLatin1Char(' ');
    for (const QString &call : calls) {
        if (call.startsWith(prefix))
            paths << call.mid(prefix.size());
    }
    return paths;
}

QCoro::Task<QList<Device>> RecordingTransport::getConnectedDevices()
{
    co_return co_await m_inner.getConnectedDevices();
}

QCoro::Task<std::optional<WaypointRootListing>> RecordingTransport::listWaypointRoot(Device device,
                                                                                     QString root)
{
    if (!forwardRootListing)
        co_return std::nullopt;
    record("listWaypointRoot", root);
    co_return co_await m_inner.listWaypointRoot(device, root);
}

QCoro::Task<std::optional<QList<WaypointRootListing>>>
RecordingTransport::listWaypointRoots(Device device, QStringList roots)
{
    if (!forwardRootListing)
        co_return std::nullopt;
    record("listWaypointRoots", roots.join(QLatin1Char(',')));
    co_return co_await m_inner.listWaypointRoots(device, roots);
}

QCoro::Task<bool> RecordingTransport::streamMissionFiles(Device device, QString root,
                                                         MissionFileSink sink)
{
    if (!forwardRootListing)
        co_return false;
    record("streamMissionFiles", root);
    co_return co_await m_inner.streamMissionFiles(device, root, sink);
}

QCoro::Task<QStringList> RecordingTransport::listDirectories(Device device, QString remotePath)
{
    record("listDirectories", remotePath);
    co_return co_await m_inner.listDirectories(device, remotePath);
}

QCoro::Task<bool> RecordingTransport::fileExists(Device device, QString remotePath)
{
    record("fileExists", remotePath);
    co_return co_await m_inner.fileExists(device, remotePath);
}

QCoro::Task<bool> RecordingTransport::directoryExists(Device device, QString remotePath)
{
    record("directoryExists", remotePath);
    co_return co_await m_inner.directoryExists(device, remotePath);
}

QCoro::Task<void> RecordingTransport::createDirectory(Device device, QString remotePath)
{
    record("createDirectory", remotePath);
    co_await m_inner.createDirectory(device, remotePath);
}

QCoro::Task<void> RecordingTransport::pullFile(Device device, QString localPath, QString remotePath)
{
    record("pullFile", remotePath);
    co_await m_inner.pullFile(device, localPath, remotePath);
}

QCoro::Task<void> RecordingTransport::pushFile(Device device, QString localPath, QString remotePath)
{
    record("pushFile", remotePath);
    co_await m_inner.pushFile(device, localPath, remotePath);
}

QCoro::Task<std::optional<QByteArray>> RecordingTransport::readFileBytes(Device device,
                                                                         QString remotePath)
{
    record("readFileBytes", remotePath);
    co_return co_await m_inner.readFileBytes(device, remotePath);
}

QCoro::Task<void> RecordingTransport::deleteFile(Device device, QString remotePath)
{
    record("deleteFile", remotePath);
    co_await m_inner.deleteFile(device, remotePath);
}

QCoro::Task<std::optional<QDateTime>> RecordingTransport::getLastModified(Device device,
                                                                          QString remotePath)
{
    record("getLastModified", remotePath);
    co_return co_await m_inner.getLastModified(device, remotePath);
}

QCoro::Task<void> RecordingTransport::setFileModifiedNow(Device device, QString remotePath)
{
    record("setFileModifiedNow", remotePath);
    co_await m_inner.setFileModifiedNow(device, remotePath);
}

} // namespace velto::test
