#include "mission_stage.h"

#include "app/mission_lists/mission_list_roles.h"
#include "app/mission_lists/thumbnail_cache.h"
#include "kmz_fixtures.h"
#include "missions/mission.h"
#include "missions/waypoint_root_memory.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include <qcoro/qcorofuture.h>

namespace velto::test {

QByteArray smallMissionKmz(int waypoints)
{
    QByteArray placemarks;
    for (int i = 0; i < waypoints; ++i)
        placemarks += placemark(QByteArray::number(8.5417 + 0.002 * i, 'f', 4) + "," +
                                QByteArray::number(47.3769 + 0.001 * (i % 3), 'f', 4));
    return makeKmz(wpmlDocument(placemarks));
}

QCoro::Task<QStringList> GatedMemoryTransport::listDirectories(Device device, QString remotePath)
{
    if (gate) {
        QFuture<void> wait = *gate;
        co_await wait;
    }
    co_return co_await MemoryTransport::listDirectories(device, remotePath);
}

QCoro::Task<QList<Device>> GatedMemoryTransport::getConnectedDevices()
{
    ++deviceProbes;
    co_return co_await MemoryTransport::getConnectedDevices();
}

QCoro::Task<void> GatedMemoryTransport::pushFile(Device device, QString localPath,
                                                 QString remotePath)
{
    if (pushGate) {
        QFuture<void> wait = *pushGate;
        pushHeld = true;
        co_await wait;
        pushHeld = false;
    }
    co_await MemoryTransport::pushFile(device, localPath, remotePath);
}

QCoro::Task<bool> GatedMemoryTransport::directoryExists(Device device, QString remotePath)
{
    if (gate) {
        QFuture<void> wait = *gate;
        co_await wait;
    }
    co_return co_await MemoryTransport::directoryExists(device, remotePath);
}

MissionStage::MissionStage(const QString &language, std::unique_ptr<DeviceTransport> adb)
    : HomeWindowStage(language)
{
    if (!adb) {
        auto transport = std::make_unique<GatedMemoryTransport>();
        transport->devices = {kPhone};
        device = transport.get();
        adb = std::move(transport);
    }
    registry.add(ConnectionType::adb, std::move(adb));
    open();
    services = &composition->services();
    panels = &composition->missions();
    transfers = &composition->transfers();
    window = &composition->window();
    // Start-up resolves the version before previews are drawn.
    panels->localPreviews().setAppVersion(QStringLiteral("1.0.0+1"));
    panels->devicePreviews().setAppVersion(QStringLiteral("1.0.0+1"));
    stack->console.attach();
}

QString MissionStage::addDeviceMission(int n, const QDateTime &modified, const QByteArray &kmz,
                                       const std::optional<QByteArray> &preview)
{
    const QString uuid =
        QStringLiteral("0a1b2c3d-4e5f-4a6b-8c7d-%1").arg(n, 12, 10, QLatin1Char('0'));
    device->addFile(missionKmzPathIn(kRoot, uuid), kmz, modified);
    if (preview)
        device->addFile(kRoot + "/map_preview/" + uuid + "/" + uuid + ".jpg", *preview, modified);
    return uuid;
}

QString MissionStage::addLocalFile(const QString &name, const QByteArray &bytes,
                                   const QDateTime &modified)
{
    const QString path = localFolder.filePath(name);
    writeFile(path, bytes);
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(modified, QFileDevice::FileModificationTime);
    return path;
}

void MissionStage::connectPhone()
{
    runTask(stack->devices->refreshDevices());
    settle();
}

bool MissionStage::thumbnailsSettled(int timeoutMs)
{
    const auto finished = [](QAbstractItemModel &model) {
        for (int row = 0; row < model.rowCount(); ++row) {
            const auto state =
                app::ThumbnailState(model.index(row, 0).data(app::ThumbnailStateRole).toInt());
            if (state == app::ThumbnailState::loading || state == app::ThumbnailState::none)
                return false;
        }
        return true;
    };
    return QTest::qWaitFor(
        [&] { return finished(panels->localModel()) && finished(panels->deviceModel()); },
        timeoutMs);
}

} // namespace velto::test
