#include "fake_device_transport.h"

#include "core/errors.h"

#include <qcoro/qcorotimer.h>

#include <chrono>

namespace velto::test {

namespace {
[[noreturn]] void notUsed()
{
    throw StateError(QStringLiteral("not used by device listing tests"));
}
} // namespace

QCoro::Task<QList<Device>> FakeDeviceTransport::getConnectedDevices()
{
    ++scans;
    const QList<Device> answer = devices;
    const std::optional<QString> failure = error;
    if (answerAfterMs > 0)
        co_await QCoro::sleepFor(std::chrono::milliseconds(answerAfterMs));
    if (failure)
        throw StateError(*failure);
    co_return answer;
}

QCoro::Task<QStringList> FakeDeviceTransport::listDirectories(Device, QString)
{
    notUsed();
    co_return {};
}
QCoro::Task<bool> FakeDeviceTransport::fileExists(Device, QString)
{
    notUsed();
    co_return false;
}
QCoro::Task<bool> FakeDeviceTransport::directoryExists(Device, QString)
{
    notUsed();
    co_return false;
}
QCoro::Task<void> FakeDeviceTransport::createDirectory(Device, QString)
{
    notUsed();
    co_return;
}
QCoro::Task<void> FakeDeviceTransport::pullFile(Device, QString, QString)
{
    notUsed();
    co_return;
}
QCoro::Task<void> FakeDeviceTransport::pushFile(Device, QString, QString)
{
    notUsed();
    co_return;
}
QCoro::Task<std::optional<QByteArray>> FakeDeviceTransport::readFileBytes(Device, QString)
{
    notUsed();
    co_return std::nullopt;
}
QCoro::Task<void> FakeDeviceTransport::deleteFile(Device, QString)
{
    notUsed();
    co_return;
}
QCoro::Task<std::optional<QDateTime>> FakeDeviceTransport::getLastModified(Device, QString)
{
    notUsed();
    co_return std::nullopt;
}
QCoro::Task<void> FakeDeviceTransport::setFileModifiedNow(Device, QString)
{
    notUsed();
    co_return;
}

} // namespace velto::test
