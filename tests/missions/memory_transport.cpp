/*
 * Plays a device whose storage is a map from remote path to file or folder entry, so mission code
 * can run without hardware. Operations on a remote path first pass through record, which logs the
 * call and raises a failure injected for it; only then is the map read or changed. Folders are
 * entries of their own, and a push into a missing one fails, so callers must create it first.
 * Counted faults spoil single transfers of mission files, and a push also arms the fault that
 * makes a later read fail.
 */
#include "memory_transport.h"

#include "core/errors.h"

#include <QFile>

namespace velto::test {

// Goes straight to the map without record, so seeding a device leaves no trace in calls. An entry
// already at the path is replaced, date included.
void MemoryTransport::addFile(const QString &path, const QByteArray &bytes,
                              const QDateTime &modified)
{
    addFolder(parentOf(path));
    entries.insert(path, Entry{false, bytes, modified});
}

// Walks up first, so no entry lacks its parents: "/sdcard/a" adds "/sdcard", whose own parent is
// empty and ends the recursion. An existing entry keeps its content, and its date too unless a
// valid one is given.
void MemoryTransport::addFolder(const QString &path, const QDateTime &modified)
{
    if (path.isEmpty())
        return;
    const QString parent = parentOf(path);
    if (parent != path)
        addFolder(parent);
    auto it = entries.find(path);
    if (it == entries.end())
        entries.insert(path, Entry{true, {}, modified});
    else if (modified.isValid())
        it->modified = modified;
}

bool MemoryTransport::hasFile(const QString &path) const
{
    const auto it = entries.constFind(path);
    return it != entries.constEnd() && !it->folder;
}

// An unknown path, a folder and an empty file all give empty bytes; use hasFile to tell them
// apart.
QByteArray MemoryTransport::bytesOf(const QString &path) const
{
    return entries.value(path).bytes;
}

QStringList MemoryTransport::writeCalls() const
{
    QStringList writes;
    for (const QString &call : calls) {
        if (call.startsWith("pushFile") || call.startsWith("deleteFile") ||
            call.startsWith("createDirectory") || call.startsWith("setFileModifiedNow"))
            writes << call;
    }
    return writes;
}

void MemoryTransport::record(const char *operation, const QString &path)
{
    // Logged before the failure check, so a call that fails is still listed.
    calls << QString::fromLatin1(operation) + QLatin1Char(' ') + path;
    if (failingPaths.contains(path) || failingCalls.contains(calls.last()))
        throw RemoteFileError(QStringLiteral("injected failure"), path);
}

// A hit is used up only when kind and ".kmz" ending both match, so preview transfers do not
// consume it. With faultHits at 1 the first push is spoiled and the next one, such as a restore,
// goes through.
bool MemoryTransport::takeFault(Fault kind, const QString &path)
{
    if (fault != kind || faultHits <= 0 || !path.endsWith(QLatin1String(".kmz")))
        return false;
    --faultHits;
    return true;
}

// Gives an empty string for a top-level path, both "/sdcard" (slash at 0) and "Documents" (no
// slash).
QString MemoryTransport::parentOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return {};
    return path.left(slash);
}

QCoro::Task<QList<Device>> MemoryTransport::getConnectedDevices()
{
    // QCoro's co_return moves from any non-const lvalue, members included: hand out a copy.
    const QList<Device> found = devices;
    co_return found;
}

QCoro::Task<QStringList> MemoryTransport::listDirectories(Device, QString remotePath)
{
    record("listDirectories", remotePath);
    QStringList names;
    const QString prefix = remotePath + QLatin1Char('/');
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        // Keeps direct children only: below "/a", the key "/a/b" gives "b", while "/a/b/c" still
        // holds a slash and is skipped. An unknown folder gives an empty list, not an error.
        if (it->folder && it.key().startsWith(prefix) &&
            !it.key().mid(prefix.size()).contains(QLatin1Char('/')))
            names << it.key().mid(prefix.size());
    }
    co_return names;
}

QCoro::Task<bool> MemoryTransport::fileExists(Device, QString remotePath)
{
    record("fileExists", remotePath);
    co_return hasFile(remotePath);
}

QCoro::Task<bool> MemoryTransport::directoryExists(Device, QString remotePath)
{
    record("directoryExists", remotePath);
    co_return entries.contains(remotePath) && entries.value(remotePath).folder;
}

QCoro::Task<void> MemoryTransport::createDirectory(Device, QString remotePath)
{
    record("createDirectory", remotePath);
    addFolder(remotePath);
    co_return;
}

QCoro::Task<void> MemoryTransport::pullFile(Device, QString localPath, QString remotePath)
{
    record("pullFile", remotePath);
    if (!hasFile(remotePath))
        throw RemoteFileError(QStringLiteral("no such file"), remotePath);
    QFile file(localPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw RemoteFileError(QStringLiteral("cannot write local file"), localPath);
    QByteArray bytes = entries.value(remotePath).bytes;
    // The pull still reports success, so only a check of the content can notice the loss.
    if (takeFault(Fault::pullTruncates, remotePath))
        bytes.truncate(bytes.size() / 2);
    file.write(bytes);
    file.close();
    if (onPull)
        onPull();
    co_return;
}

QCoro::Task<void> MemoryTransport::pushFile(Device, QString localPath, QString remotePath)
{
    record("pushFile", remotePath);
    const QString parent = parentOf(remotePath);
    if (!parent.isEmpty() && !(entries.contains(parent) && entries.value(parent).folder))
        throw RemoteFileError(QStringLiteral("parent folder missing"), remotePath);
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        throw RemoteFileError(QStringLiteral("cannot read local file"), localPath);
    // Read before onPush runs, so a hook that changes the local file cannot alter what is sent.
    const QByteArray sent = file.readAll();
    // Set ahead of the failures below, so even a failed push arms readAfterPushFails.
    m_pushed = true;
    if (onPush)
        onPush();
    if (cancellation && cancellation->isCancelled()) {
        entries.insert(remotePath, Entry{false, sent.left(sent.size() / 2), now});
        throw RemoteFileError(QStringLiteral("cancelled"), remotePath);
    }
    if (takeFault(Fault::pushFailsWritingNothing, remotePath))
        throw RemoteFileError(QStringLiteral("injected push failure"), remotePath);
    if (takeFault(Fault::pushWritesHalfThenFails, remotePath)) {
        entries.insert(remotePath, Entry{false, sent.left(sent.size() / 2), now});
        throw RemoteFileError(QStringLiteral("injected push failure half-way"), remotePath);
    }
    QByteArray stored = pushedContent ? pushedContent(sent) : sent;
    // Flips the lowest bit of the middle byte: the size stays the same and only a comparison of
    // content shows it.
    if (takeFault(Fault::pushFlipsOneByte, remotePath) && !stored.isEmpty())
        stored[stored.size() / 2] = static_cast<char>(stored.at(stored.size() / 2) ^ 1);
    if (takeFault(Fault::pushLeavesEmptyFile, remotePath))
        stored.clear();
    entries.insert(remotePath, Entry{false, stored, now});
    co_return;
}

QCoro::Task<std::optional<QByteArray>> MemoryTransport::readFileBytes(Device, QString remotePath)
{
    record("readFileBytes", remotePath);
    if (m_pushed && takeFault(Fault::readAfterPushFails, remotePath))
        co_return std::nullopt;
    // An empty file reads as nullopt, just like a missing one.
    if (!hasFile(remotePath) || entries.value(remotePath).bytes.isEmpty())
        co_return std::nullopt;
    co_return entries.value(remotePath).bytes;
}

QCoro::Task<void> MemoryTransport::deleteFile(Device, QString remotePath)
{
    record("deleteFile", remotePath);
    // Deleting a missing path or a folder does nothing, though the call is logged.
    if (hasFile(remotePath))
        entries.remove(remotePath);
    co_return;
}

QCoro::Task<std::optional<QDateTime>> MemoryTransport::getLastModified(Device, QString remotePath)
{
    record("getLastModified", remotePath);
    const auto it = entries.constFind(remotePath);
    if (it == entries.constEnd() || !it->modified.isValid())
        co_return std::nullopt;
    co_return it->modified;
}

QCoro::Task<void> MemoryTransport::setFileModifiedNow(Device, QString remotePath)
{
    record("setFileModifiedNow", remotePath);
    auto it = entries.find(remotePath);
    if (it != entries.end())
        it->modified = now;
    co_return;
}

} // namespace velto::test
