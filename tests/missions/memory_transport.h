#pragma once

// An in-memory device for mission tests: remote paths map to files and folders with
// optional dates, and every call is recorded so tests can check what was touched.

#include "transports/device_transport.h"

#include <QDateTime>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace velto::test {

class MemoryTransport : public DeviceTransport {
public:
    struct Entry {
        bool folder = false;
        QByteArray bytes;
        QDateTime modified; // invalid: the device reports no date
    };

    QList<Device> devices;
    QMap<QString, Entry> entries;
    // "operation path" per call, in order ("listDirectories /sdcard/...").
    QStringList calls;
    // Paths whose operations raise a RemoteFileError.
    QSet<QString> failingPaths;
    // Calls ("operation path", as recorded) that raise a RemoteFileError.
    QSet<QString> failingCalls;
    // What a push stores, given what was sent (to play a device that mangles a copy).
    std::function<QByteArray(const QByteArray &)> pushedContent;
    // One injected fault on mission files (".kmz"), hitting the next `faultHits` calls of
    // its kind; the fault table of the safe overwrite runs on these.
    enum class Fault {
        none,
        pushFailsWritingNothing,
        pushWritesHalfThenFails,
        pushFlipsOneByte,
        pushLeavesEmptyFile,
        pullTruncates,
        readAfterPushFails,
    };
    Fault fault = Fault::none;
    int faultHits = 1;
    // Called when a push starts (a test cancels here, as a signal would mid-push). When
    // the bound token has fired by then the push writes half and fails, as a killed
    // program would leave it.
    std::function<void()> onPush;
    // Called when a pull has written its local file (a test closes the window here).
    std::function<void()> onPull;
    // The bound cancellation token (setCancellation), for tests to look at.
    CancellationTokenPtr cancellation;
    // The time setFileModifiedNow and pushFile stamp.
    QDateTime now = QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5));

    // Adds a file and its missing parent folders (which get no date).
    void addFile(const QString &path, const QByteArray &bytes, const QDateTime &modified = {});
    void addFolder(const QString &path, const QDateTime &modified = {});
    bool hasFile(const QString &path) const;
    QByteArray bytesOf(const QString &path) const;
    // Calls of the operations that change the device, in order.
    QStringList writeCalls() const;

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
    void setCancellation(CancellationTokenPtr token) override { cancellation = std::move(token); }

private:
    void record(const char *operation, const QString &path);
    bool takeFault(Fault kind, const QString &path);
    bool m_pushed = false;
    static QString parentOf(const QString &path);
};

} // namespace velto::test
