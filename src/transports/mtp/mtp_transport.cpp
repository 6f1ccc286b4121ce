#include "transports/mtp/mtp_transport.h"

#include "core/command_result.h"
#include "core/errors.h"
#include "platform/off_loop.h"
#include "platform/startup_diagnostics.h"
#include "transports/mtp/libmtp_devices.h"
#include "transports/mtp/mounted_storage.h"
#include "transports/mtp/mounted_storage_files.h"
#include "transports/mtp/mtp_device_id.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace velto {

using namespace mtp;

namespace {

const QString kDevicePath = QStringLiteral("devicePath");
const QString kPath = QStringLiteral("path");

bool isTrue(const QVariantMap &map, const QString &key)
{
    const QVariant value = map.value(key);
    return value.typeId() == QMetaType::Bool && value.toBool();
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// The elements of the `values` entry when it is an array.
std::optional<QVariantList> valuesArray(const QVariantMap &result)
{
    const QVariant values = result.value(QStringLiteral("values"));
    if (values.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    return values.toList();
}

bool looksLikeApplePhoneMtpName(const QString &name)
{
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("iphone")) || lower.contains(QLatin1String("ipad")) ||
           lower.contains(QLatin1String("ipod"));
}

QString deviceLocalPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QChar fsSeparator()
{
    return isWindowsHost() ? QLatin1Char('\\') : QLatin1Char('/');
}

// May stat and walk folders (seconds on a GVFS mount): call it only in off-loop work.
QString mappedPath(const QString &deviceId, const QString &remotePath)
{
    return resolveFilesystemPath(extractFsRoot(deviceId), remotePath, fsSeparator());
}

QString courierPathFor(WpdSession &session, const MtpCourierOptions &courier)
{
    const QStringList candidates =
        courier.candidates.isEmpty() ? defaultCourierCandidates() : courier.candidates;
    return session.courierPath(candidates);
}

QCoro::Task<QVariantMap> runAction(WpdSessionPtr session, QString action, QVariantMap payload,
                                   WpdActionRunOptions options)
{
    co_return co_await runWindowsWpdAction(std::move(session), std::move(action),
                                           std::move(payload), std::move(options));
}

// What an operation on an "mtp-lib:" device needs: every step is an mtp_courier run.
struct LibmtpCall {
    QString courier;
    QString devicePath;
    MtpCourierOptions options;
};

LibmtpCall libmtpCall(const MtpTransportOptions &options, const Device &device)
{
    return LibmtpCall{courierPathFor(*options.session, options.courier),
                      libmtpDevicePath(device.id), options.courier};
}

[[noreturn]] void throwNotOverLibmtp(const QString &what, const QString &remotePath)
{
    throw RemoteFileError(what + QStringLiteral(" is not available for a phone reached through "
                                                "libmtp (mtp_courier)"),
                          remotePath);
}

// A missing file and a failed read both give nothing; the run's reason is in the log.
QCoro::Task<std::optional<QByteArray>> libmtpRead(LibmtpCall call, QString remotePath)
{
    if (call.courier.isEmpty())
        throw RemoteFileError(QStringLiteral("MTP read failed: mtp_courier is missing"),
                              remotePath);
    std::optional<QByteArray> bytes = co_await readWithCourier(
        call.courier, call.devicePath, remotePath, call.options.readDeadline,
        call.options.cancellation, call.options.processRunner);
    if (!bytes || bytes->isEmpty())
        co_return std::nullopt;
    co_return bytes;
}

QCoro::Task<void> libmtpWrite(LibmtpCall call, QString localPath, QString remotePath)
{
    if (call.courier.isEmpty())
        throw RemoteFileError(QStringLiteral("MTP push failed: mtp_courier is missing"),
                              remotePath);
    const int status = co_await overwriteWithCourier(
        call.courier, call.devicePath, remotePath, QDir::toNativeSeparators(localPath),
        call.options.overwriteDeadline, call.options.cancellation, call.options.processRunner);
    if (status != 0)
        throw RemoteFileError(QStringLiteral("MTP push failed (mtp_courier status %1)").arg(status),
                              remotePath);
}

QCoro::Task<QList<QVariantMap>> libmtpScan(LibmtpCall call, QStringList candidateRoots)
{
    if (call.courier.isEmpty())
        throw RemoteFileError(QStringLiteral("MTP scan failed: mtp_courier is missing"), QString());
    std::optional<QList<QVariantMap>> missions =
        co_await scanWithCourier(call.courier, call.devicePath, MtpTransport::djiPackages(),
                                 MtpTransport::waypointFolderNames(), candidateRoots,
                                 call.options.scanDeadline, call.options.processRunner);
    if (!missions)
        throw RemoteFileError(QStringLiteral("MTP scan failed through mtp_courier"), QString());
    co_return *missions;
}

} // namespace

MtpTransport::MtpTransport(MtpTransportOptions options)
    : m_options(std::move(options))
    , m_hints(std::make_shared<QStringList>())
{
    if (!m_options.session)
        m_options.session = WpdSession::create();
}

QStringList MtpTransport::djiPackages()
{
    return {QStringLiteral("dji.go.v5"), QStringLiteral("dji.go.v4"),
            QStringLiteral("com.dji.industry.pilot")};
}

QStringList MtpTransport::waypointFolderNames()
{
    return {QStringLiteral("Waypoint"), QStringLiteral("waypoint")};
}

void MtpTransport::setCancellation(CancellationTokenPtr token)
{
    m_options.wpdActions.cancellation = token;
    m_options.courier.cancellation = std::move(token);
}

// ---- discovery ----

QCoro::Task<QList<Device>> MtpTransport::getConnectedDevices()
{
    // Operations never touch the transport after they first suspend: copy what they need.
    const MtpTransportOptions options = m_options;
    const std::shared_ptr<QStringList> hints = m_hints;
    hints->clear();
    QList<Device> portable;
    if (!options.portableDevicesOptional) {
        portable = co_await getWindowsWpdDevices(options);
    } else {
        const WindowsShell shell = co_await options.session->windowsShell();
        if (shell.found) {
            try {
                portable = co_await getWindowsWpdDevices(options);
            } catch (const std::exception &error) {
                diagLog(QStringLiteral("[MTP/WPD] no portable devices here: ") + errorText(error));
            }
        }
    }
    if (!portable.isEmpty())
        co_return portable;
    const MountedStorage mounted = co_await getMountedStorageDevices(options);
    QList<Device> devices = mounted.devices;
    if (options.libmtpDevices)
        devices += co_await getLibmtpDevices(options, mounted.roots, hints);
    co_return devices;
}

QCoro::Task<QList<Device>> MtpTransport::getLibmtpDevices(MtpTransportOptions options,
                                                          QStringList mountRoots,
                                                          std::shared_ptr<QStringList> hints)
{
    const QString courier = courierPathFor(*options.session, options.courier);
    if (courier.isEmpty())
        co_return QList<Device>{};
    const std::optional<QByteArray> output = co_await listDevicesWithCourier(
        courier, options.courier.readDeadline, options.courier.processRunner);
    const std::optional<QList<LibmtpAttached>> attached =
        output ? parseCourierDevicesOutput(*output) : std::nullopt;
    if (!attached)
        co_return QList<Device>{};
    // A held device tells nothing but its USB ids, which GVFS's mount names do not carry:
    // with any GVFS MTP mount present, GVFS is taken to hold it and its mount to serve it.
    const bool anyGvfsMtpMount =
        std::any_of(mountRoots.begin(), mountRoots.end(),
                    [](const QString &root) { return gvfsScheme(root) == QLatin1String("mtp"); });
    QList<Device> devices;
    for (const LibmtpAttached &device : *attached) {
        // A mounted phone is read through its mount (GVFS holds the device anyway).
        if (servedByGvfsMount(device, mountRoots))
            continue;
        if (!device.opened && anyGvfsMtpMount) {
            diagLog(QStringLiteral("[MTP/libmtp] held, presumably by GVFS: ") + device.location);
            continue;
        }
        if (!device.opened) {
            diagLog(QStringLiteral("[MTP/libmtp] held by another program: ") + device.location);
            hints->append(heldDeviceHint(device));
            continue;
        }
        devices << Device{encodeLibmtpId(courierDevicePathFor(device)), libmtpDeviceName(device),
                          ConnectionType::mtp};
    }
    co_return devices;
}

QCoro::Task<QList<Device>> MtpTransport::getWindowsWpdDevices(MtpTransportOptions options)
{
    const QVariantMap result = co_await runAction(options.session, QStringLiteral("devices"),
                                                  QVariantMap(), options.wpdActions);
    QList<Device> devices;
    const std::optional<QVariantList> elements = valuesArray(result);
    if (!elements)
        co_return devices;
    for (const QVariant &element : *elements) {
        if (element.typeId() != QMetaType::QVariantMap)
            continue;
        const QVariantMap entry = element.toMap();
        const QString id = entry.value(QStringLiteral("id")).toString();
        const QVariant nameValue = entry.value(QStringLiteral("name"));
        const QString name = nameValue.isValid() && !nameValue.isNull()
                                 ? nameValue.toString()
                                 : QStringLiteral("Portable Device");
        const bool hasAndroid = isTrue(entry, QStringLiteral("hasAndroid"));
        if (id.isEmpty())
            continue;
        if (looksLikeApplePhoneMtpName(name)) {
            diagLog(QStringLiteral("[MTP/WPD] skipped Apple mobile device in MTP list: ") + name);
            continue;
        }
        const QString shownName = hasAndroid ? QStringLiteral("MTP ") + name
                                             : QStringLiteral("MTP %1 (generic)").arg(name);
        devices << Device{encodeWindowsWpdId(id), shownName, ConnectionType::mtp};
    }
    diagLog(QStringLiteral("[MTP/WPD] devices parsed=%1").arg(devices.size()));
    co_return devices;
}

QCoro::Task<MtpTransport::MountedStorage>
MtpTransport::getMountedStorageDevices(MtpTransportOptions options)
{
    const std::optional<QStringList> searchFolders = options.mountSearchFolders;
    std::function<MountedStorage()> probe = [searchFolders] {
        MountedStorage mounted{discoverMountRoots(searchFolders), {}};
        QSet<QString> seen;
        for (const QString &root : std::as_const(mounted.roots)) {
            if (seen.contains(root))
                continue;
            seen.insert(root);
            if (!isPhoneMountRoot(root))
                continue;
            mounted.devices << Device{encodeFsId(root), QStringLiteral("MTP ") + labelForRoot(root),
                                      ConnectionType::mtp};
        }
        return mounted;
    };
    co_return co_await runOffLoop(std::move(probe));
}

// ---- file operations ----

QCoro::Task<QStringList> MtpTransport::listDirectories(Device device, QString remotePath)
{
    if (isLibmtpDevice(device.id))
        throwNotOverLibmtp(QStringLiteral("Listing folders"), remotePath);
    const WpdActionRunOptions actions = m_options.wpdActions;
    const WpdSessionPtr session = m_options.session;
    if (!isWindowsWpdDevice(device.id)) {
        const QString deviceId = device.id;
        std::function<QStringList()> work = [deviceId, remotePath] {
            const QString path = mappedPath(deviceId, remotePath);
            return mounted_storage_files::listDirectories(path);
        };
        co_return co_await runOffLoop(std::move(work));
    }
    const QVariantMap payload =
        QVariantMap{{kDevicePath, windowsWpdPath(device.id)}, {kPath, remotePath}};
    const QVariantMap result =
        co_await runAction(session, QStringLiteral("list-dirs"), payload, actions);
    QStringList names;
    for (const QVariant &value : valuesArray(result).value_or(QVariantList{})) {
        const QString name = value.toString();
        if (!name.isEmpty())
            names << name;
    }
    co_return names;
}

QCoro::Task<bool> MtpTransport::fileExists(Device device, QString remotePath)
{
    if (isLibmtpDevice(device.id)) {
        const std::optional<QByteArray> bytes =
            co_await libmtpRead(libmtpCall(m_options, device), remotePath);
        co_return bytes.has_value();
    }
    const WpdActionRunOptions actions = m_options.wpdActions;
    const WpdSessionPtr session = m_options.session;
    if (!isWindowsWpdDevice(device.id)) {
        const QString deviceId = device.id;
        std::function<bool()> work = [deviceId, remotePath] {
            const QString path = mappedPath(deviceId, remotePath);
            return mounted_storage_files::fileExists(path);
        };
        co_return co_await runOffLoop(std::move(work));
    }
    const QVariantMap payload = QVariantMap{{kDevicePath, windowsWpdPath(device.id)},
                                            {kPath, remotePath},
                                            {QStringLiteral("type"), QStringLiteral("file")}};
    const QVariantMap result =
        co_await runAction(session, QStringLiteral("exists"), payload, actions);
    co_return isTrue(result, QStringLiteral("exists"));
}

QCoro::Task<bool> MtpTransport::directoryExists(Device device, QString remotePath)
{
    if (isLibmtpDevice(device.id))
        throwNotOverLibmtp(QStringLiteral("Checking a folder"), remotePath);
    const WpdActionRunOptions actions = m_options.wpdActions;
    const WpdSessionPtr session = m_options.session;
    if (!isWindowsWpdDevice(device.id)) {
        const QString deviceId = device.id;
        std::function<bool()> work = [deviceId, remotePath] {
            const QString path = mappedPath(deviceId, remotePath);
            return mounted_storage_files::directoryExists(path);
        };
        co_return co_await runOffLoop(std::move(work));
    }
    const QVariantMap payload = QVariantMap{{kDevicePath, windowsWpdPath(device.id)},
                                            {kPath, remotePath},
                                            {QStringLiteral("type"), QStringLiteral("dir")}};
    const QVariantMap result =
        co_await runAction(session, QStringLiteral("exists"), payload, actions);
    co_return isTrue(result, QStringLiteral("exists"));
}

QCoro::Task<void> MtpTransport::createDirectory(Device device, QString remotePath)
{
    if (isLibmtpDevice(device.id))
        throwNotOverLibmtp(QStringLiteral("Creating a folder"), remotePath);
    const WpdActionRunOptions actions = m_options.wpdActions;
    const WpdSessionPtr session = m_options.session;
    if (!isWindowsWpdDevice(device.id)) {
        const QString deviceId = device.id;
        std::function<bool()> work = [deviceId, remotePath] {
            const QString path = mappedPath(deviceId, remotePath);
            mounted_storage_files::createDirectory(path, remotePath);
            return true;
        };
        co_await runOffLoop(std::move(work));
        co_return;
    }
    const QVariantMap payload =
        QVariantMap{{kDevicePath, windowsWpdPath(device.id)}, {kPath, remotePath}};
    const QVariantMap result =
        co_await runAction(session, QStringLiteral("mkdirp"), payload, actions);
    if (!isTrue(result, QStringLiteral("ok")))
        throw RemoteFileError(QStringLiteral("MTP create directory failed"), remotePath);
}

QCoro::Task<void> MtpTransport::pullFile(Device device, QString localPath, QString remotePath)
{
    if (isLibmtpDevice(device.id)) {
        const std::optional<QByteArray> bytes =
            co_await libmtpRead(libmtpCall(m_options, device), remotePath);
        QFile file(localPath);
        if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size())
            throw RemoteFileError(QStringLiteral("MTP pull failed"), remotePath);
        co_return;
    }
    const WpdActionRunOptions actions = m_options.wpdActions;
    const WpdSessionPtr session = m_options.session;
    if (!isWindowsWpdDevice(device.id)) {
        const QString deviceId = device.id;
        std::function<bool()> work = [deviceId, localPath, remotePath] {
            const QString path = mappedPath(deviceId, remotePath);
            mounted_storage_files::pullFile(localPath, path, remotePath);
            return true;
        };
        co_await runOffLoop(std::move(work));
        co_return;
    }
    const QVariantMap payload =
        QVariantMap{{kDevicePath, windowsWpdPath(device.id)},
                    {QStringLiteral("remotePath"), remotePath},
                    {QStringLiteral("localPath"), deviceLocalPath(localPath)}};
    const QVariantMap result =
        co_await runAction(session, QStringLiteral("pull"), payload, actions);
    if (!isTrue(result, QStringLiteral("ok")))
        throw RemoteFileError(QStringLiteral("MTP pull failed"), remotePath);
}

QCoro::Task<void> MtpTransport::pushFile(Device device, QString localPath, QString remotePath)
{
    if (isLibmtpDevice(device.id)) {
        // The courier replaces an existing file and creates a missing one.
        co_await libmtpWrite(libmtpCall(m_options, device), localPath, remotePath);
        co_return;
    }
    const WpdActionRunOptions actions = m_options.wpdActions;
    const WpdSessionPtr session = m_options.session;
    const MtpCourierOptions courierOptions = m_options.courier;
    if (!isWindowsWpdDevice(device.id)) {
        const QString deviceId = device.id;
        std::function<bool()> work = [deviceId, localPath, remotePath] {
            const QString path = mappedPath(deviceId, remotePath);
            mounted_storage_files::pushFile(localPath, path, remotePath);
            return true;
        };
        co_await runOffLoop(std::move(work));
        co_return;
    }
    const QString devicePath = windowsWpdPath(device.id);
    const QString nativeLocal = deviceLocalPath(localPath);
    const QString courier = courierPathFor(*session, courierOptions);
    if (!courier.isEmpty()) {
        // mtp_courier only replaces: a new file always goes through the script's upload.
        const QVariantMap existsPayload =
            QVariantMap{{kDevicePath, devicePath},
                        {kPath, remotePath},
                        {QStringLiteral("type"), QStringLiteral("file")}};
        const QVariantMap existing =
            co_await runAction(session, QStringLiteral("exists"), existsPayload, actions);
        if (isTrue(existing, QStringLiteral("exists"))) {
            const int status = co_await overwriteWithCourier(
                courier, devicePath, remotePath, nativeLocal, courierOptions.overwriteDeadline,
                courierOptions.cancellation, courierOptions.processRunner);
            if (status == 0)
                co_return;
            // A cancelled replace must not go on with the script's upload.
            if (isCancelled(courierOptions.cancellation))
                throw RemoteFileError(QStringLiteral("MTP push cancelled"), remotePath);
        }
    }
    const QVariantMap payload = QVariantMap{{kDevicePath, devicePath},
                                            {QStringLiteral("localPath"), nativeLocal},
                                            {QStringLiteral("remotePath"), remotePath}};
    const QVariantMap result =
        co_await runAction(session, QStringLiteral("push"), payload, actions);
    if (!isTrue(result, QStringLiteral("ok")))
        throw RemoteFileError(QStringLiteral("MTP push failed"), remotePath);
}

QCoro::Task<std::optional<QByteArray>> MtpTransport::readFileBytes(Device device,
                                                                   QString remotePath)
{
    if (isLibmtpDevice(device.id))
        co_return co_await libmtpRead(libmtpCall(m_options, device), remotePath);
    const WpdActionRunOptions actions = m_options.wpdActions;
    const WpdSessionPtr session = m_options.session;
    const MtpCourierOptions courierOptions = m_options.courier;
    if (!isWindowsWpdDevice(device.id)) {
        const QString deviceId = device.id;
        std::function<std::optional<QByteArray>()> work = [deviceId, remotePath] {
            const QString path = mappedPath(deviceId, remotePath);
            return mounted_storage_files::readFileBytes(path);
        };
        co_return co_await runOffLoop(std::move(work));
    }
    const QString devicePath = windowsWpdPath(device.id);
    const QString courier = courierPathFor(*session, courierOptions);
    if (!courier.isEmpty()) {
        std::optional<QByteArray> bytes =
            co_await readWithCourier(courier, devicePath, remotePath, courierOptions.readDeadline,
                                     courierOptions.cancellation, courierOptions.processRunner);
        if (bytes) {
            if (bytes->isEmpty())
                co_return std::nullopt;
            co_return bytes;
        }
    }

    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/veltolink_mtp_XXXXXX"));
    if (!folder.isValid())
        throw RemoteFileError(QStringLiteral("MTP pull failed: no temporary folder"), remotePath);
    const QString localPath = deviceLocalPath(folder.filePath(QStringLiteral("read.bin")));
    const QVariantMap payload = QVariantMap{{kDevicePath, devicePath},
                                            {QStringLiteral("remotePath"), remotePath},
                                            {QStringLiteral("localPath"), localPath}};
    const QVariantMap result =
        co_await runAction(session, QStringLiteral("pull"), payload, actions);
    if (!isTrue(result, QStringLiteral("ok")) || !QFileInfo(localPath).isFile())
        co_return std::nullopt;
    QFile file(localPath);
    if (file.size() > kMaxMissionFileBytes || !file.open(QIODevice::ReadOnly))
        co_return std::nullopt;
    co_return file.readAll();
}

QCoro::Task<void> MtpTransport::deleteFile(Device device, QString remotePath)
{
    if (isLibmtpDevice(device.id))
        throwNotOverLibmtp(QStringLiteral("Deleting a file"), remotePath);
    const WpdActionRunOptions actions = m_options.wpdActions;
    const WpdSessionPtr session = m_options.session;
    if (!isWindowsWpdDevice(device.id)) {
        const QString deviceId = device.id;
        std::function<bool()> work = [deviceId, remotePath] {
            const QString path = mappedPath(deviceId, remotePath);
            mounted_storage_files::deleteFile(path, remotePath);
            return true;
        };
        co_await runOffLoop(std::move(work));
        co_return;
    }
    const QVariantMap payload =
        QVariantMap{{kDevicePath, windowsWpdPath(device.id)}, {kPath, remotePath}};
    const QVariantMap result = co_await runAction(session, QStringLiteral("rm"), payload, actions);
    if (!isTrue(result, QStringLiteral("ok")))
        throw RemoteFileError(QStringLiteral("MTP delete file failed"), remotePath);
}

QCoro::Task<std::optional<QDateTime>> MtpTransport::getLastModified(Device device,
                                                                    QString remotePath)
{
    // The courier tells times only in its scan's records.
    if (isLibmtpDevice(device.id))
        co_return std::nullopt;
    const WpdActionRunOptions actions = m_options.wpdActions;
    const WpdSessionPtr session = m_options.session;
    if (!isWindowsWpdDevice(device.id)) {
        const QString deviceId = device.id;
        std::function<std::optional<QDateTime>()> work = [deviceId, remotePath] {
            const QString path = mappedPath(deviceId, remotePath);
            return mounted_storage_files::lastModified(path);
        };
        co_return co_await runOffLoop(std::move(work));
    }
    const QVariantMap payload =
        QVariantMap{{kDevicePath, windowsWpdPath(device.id)}, {kPath, remotePath}};
    const QVariantMap result =
        co_await runAction(session, QStringLiteral("mtime"), payload, actions);
    const QVariant seconds = result.value(QStringLiteral("unixSeconds"));
    if (!isNumber(seconds))
        co_return std::nullopt;
    // Checked before converting: a value out of range (1e300) does not convert at all.
    const double value = seconds.toDouble();
    if (!std::isfinite(value) || value < -62135596800.0 || value > 253402300799.0)
        co_return std::nullopt;
    co_return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(value), Qt::UTC).toLocalTime();
}

QCoro::Task<void> MtpTransport::setFileModifiedNow(Device device, QString remotePath)
{
    // Neither the Windows Shell nor the courier can set a portable device item's time.
    if (isWindowsWpdDevice(device.id) || isLibmtpDevice(device.id))
        co_return;
    try {
        const QString deviceId = device.id;
        std::function<bool()> work = [deviceId, remotePath] {
            const QString path = mappedPath(deviceId, remotePath);
            mounted_storage_files::setFileModifiedNow(path);
            return true;
        };
        co_await runOffLoop(std::move(work));
    } catch (const std::exception &error) {
        diagLog(QStringLiteral("[MTP] set modified time failed: ") + errorText(error));
    }
}

// ---- mission scan ----

QCoro::Task<QList<QVariantMap>> MtpTransport::scanMissions(Device device,
                                                           QStringList candidateRoots)
{
    return scanWindowsDjiMissions(std::move(device), std::move(candidateRoots));
}

QCoro::Task<std::optional<ScannedMissionsWithFiles>>
MtpTransport::scanMissionsWithFiles(Device device, QStringList candidateRoots,
                                    ScanRecordsSink onRecords, MissionFileSink sink)
{
    if (!isLibmtpDevice(device.id))
        co_return std::nullopt;
    const LibmtpCall call = libmtpCall(m_options, device);
    if (call.courier.isEmpty())
        throw RemoteFileError(QStringLiteral("MTP scan failed: mtp_courier is missing"), QString());
    const CourierScanWithFiles scanned = co_await scanWithFilesWithCourier(
        call.courier, call.devicePath, djiPackages(), waypointFolderNames(), candidateRoots,
        call.options.scanDeadline, std::move(onRecords), std::move(sink),
        call.options.processRunner);
    if (!scanned.records)
        co_return std::nullopt;
    co_return ScannedMissionsWithFiles{*scanned.records, scanned.filesComplete};
}

QCoro::Task<QList<QVariantMap>> MtpTransport::scanWindowsDjiMissions(Device device,
                                                                     QStringList candidateRoots)
{
    const WpdActionRunOptions actions = m_options.wpdActions;
    const WpdSessionPtr session = m_options.session;
    const MtpCourierOptions courierOptions = m_options.courier;
    if (isLibmtpDevice(device.id))
        co_return co_await libmtpScan(libmtpCall(m_options, device), candidateRoots);
    if (!isWindowsWpdDevice(device.id))
        co_return QList<QVariantMap>{};
    const QString devicePath = windowsWpdPath(device.id);
    const QString courier = courierPathFor(*session, courierOptions);
    if (!courier.isEmpty()) {
        std::optional<QList<QVariantMap>> missions = co_await scanWithCourier(
            courier, devicePath, djiPackages(), waypointFolderNames(), candidateRoots,
            courierOptions.scanDeadline, courierOptions.processRunner);
        if (missions)
            co_return *missions;
    }
    const QVariantMap payload =
        QVariantMap{{kDevicePath, devicePath},
                    {QStringLiteral("packages"), djiPackages()},
                    {QStringLiteral("waypointFolderNames"), waypointFolderNames()},
                    {QStringLiteral("candidateRoots"), candidateRoots}};
    const QVariantMap result =
        co_await runAction(session, QStringLiteral("scan-dji-missions"), payload, actions);
    QList<QVariantMap> missions;
    for (const QVariant &value : valuesArray(result).value_or(QVariantList{})) {
        if (value.typeId() == QMetaType::QVariantMap)
            missions << value.toMap();
    }
    co_return missions;
}

} // namespace velto
