#include "transports/adb/adb_transport.h"

#include "core/command_result.h"
#include "core/errors.h"
#include "platform/app_paths.h"

#include "transports/adb/adb_command.h"
#include "transports/adb/adb_device_tracker.h"
#include "transports/adb/adb_devices_parser.h"
#include "transports/adb/adb_friendly_name_probe.h"
#include "transports/adb/adb_mission_stream.h"
#include "transports/adb/adb_packages.h"
#include "transports/adb/adb_push.h"
#include "transports/adb/adb_root_walk.h"
#include "transports/adb/adb_shell.h"

namespace velto {

using namespace velto::adb;

namespace {

void logFriendlyName(const AdbClient &client, const QString &serial, const QString &command,
                     const QString &name)
{
    client.session->log(QStringLiteral("[ADB] friendly name for ") + serial +
                        QStringLiteral(" resolved via \"") + command + QStringLiteral("\": ") +
                        name);
}

QCoro::Task<QString> friendlyName(AdbClient client, QString serial, QString fallbackName)
{
    const QStringList &commands = friendlyNameCommands();
    // One run asks them all; only what it could not settle is asked one command a run.
    qsizetype next = 0;
    const CommandResult probe =
        co_await client.run(shellArguments(serial, friendlyNameProbeShellText()));
    // A device that did not answer at all would only time out again on every command.
    if (deviceCouldNotBeAsked(probe))
        co_return fallbackName;
    const auto results =
        probe.exitCode == 0 ? parseFriendlyNameProbe(probe.stdoutText) : std::nullopt;
    if (results) {
        if (const auto resolved = firstUsableFriendlyName(*results)) {
            logFriendlyName(client, serial, commands[resolved->commandIndex], resolved->name);
            co_return resolved->name;
        }
        // The device's shell stopped at an answer it took for a name and we do not.
        next = results->size();
    }
    for (; next < commands.size(); ++next) {
        const QString &command = commands[next];
        const CommandResult result = co_await client.run(shellArguments(serial, command));
        if (const auto name = usableFriendlyName(result.exitCode, result.stdoutText)) {
            logFriendlyName(client, serial, command, *name);
            co_return *name;
        }
    }
    co_return fallbackName;
}

QCoro::Task<QList<Device>> listDevices(AdbClient client)
{
    const QStringList arguments = {QStringLiteral("devices"), QStringLiteral("-l")};
    client.session->setListingHints({});
    const CommandResult result = co_await client.run(arguments);
    throwIfFailed(result, arguments);

    // adb's own words go to the log: a device it lists but we leave out is explained there.
    client.session->log(QStringLiteral("[ADB] devices -l: ") +
                        QString(result.stdoutText).remove(QLatin1Char('\r')).trimmed());
    client.session->setListingHints(adbListingHints(result.stdoutText));
    const QList<AdbListedDevice> listed = parseAdbDevicesOutput(result.stdoutText);
    QSet<QString> djiRc;
    for (const AdbListedDevice &device : listed) {
        if (!device.djiRcController)
            continue;
        djiRc.insert(device.serial);
        client.session->log(djiRcDetectionLogLine(device));
    }
    client.session->replaceDjiRcControllers(std::move(djiRc));

    QList<Device> devices;
    for (const AdbListedDevice &device : listed) {
        const QString name = co_await friendlyName(client, device.serial, device.name);
        devices << Device{device.serial, name, ConnectionType::adb};
    }
    co_return devices;
}

QCoro::Task<CommandResult> runShellChecked(AdbClient client, QString serial, QString shellText)
{
    const QStringList arguments = shellArguments(serial, shellText);
    const CommandResult result = co_await client.run(arguments);
    throwIfFailed(result, arguments);
    co_return result;
}

QCoro::Task<QStringList> listSubfolders(AdbClient client, Device device, QString remotePath)
{
    const CommandResult result = co_await runShellChecked(
        client, device.id, listDirectoriesShellText(shellQuote(remotePath)));
    co_return outputLines(result.stdoutText);
}

QCoro::Task<bool> testExists(AdbClient client, Device device, QString remotePath, RemoteTest test)
{
    const QString quoted = shellQuote(remotePath);
    const CommandResult result =
        co_await client.run(shellArguments(device.id, existenceShellText(test, quoted)));
    // The error names the test itself, which reads better than the echo plumbing.
    throwIfFailed(result, shellArguments(device.id, existenceTest(test, quoted)));
    co_return outputSaysYes(result.stdoutText);
}

QCoro::Task<void> runShellOnly(AdbClient client, Device device, QString shellText)
{
    co_await runShellChecked(client, device.id, shellText);
}

QCoro::Task<void> pull(AdbClient client, Device device, QString localPath, QString remotePath)
{
    const QStringList arguments = {QStringLiteral("-s"), device.id, QStringLiteral("pull"),
                                   remotePath, localPath};
    // A large file needs longer than a command; an unknown size gets the plain deadline.
    const std::optional<qint64> size = co_await readRemoteSize(client, device.id, remotePath);
    // No mission is this large: pulling it would only fill the disk (backups included).
    if (size && *size > kMaxMissionFileBytes)
        throw missionFileTooLargeError(remotePath);
    const CommandResult result = co_await client.runWithDeadline(
        arguments, transferDeadline(client.session->options().commandDeadline, size.value_or(0)));
    throwIfFailed(result, arguments);
}

QCoro::Task<std::optional<QByteArray>> readBytes(AdbClient client, Device device,
                                                 QString remotePath)
{
    // adb joins exec-out's arguments into one device-shell command line, so the path is
    // quoted like every other path: a blank or quote in it must not split or end it.
    const QStringList arguments = {QStringLiteral("-s"), device.id, QStringLiteral("exec-out"),
                                   QStringLiteral("cat"), shellQuote(remotePath)};
    const CommandResult result = co_await client.run(arguments, true);
    if (result.exitCode != 0 || result.stdoutBytes.isEmpty())
        co_return std::nullopt;
    co_return result.stdoutBytes;
}

QCoro::Task<std::optional<QDateTime>> lastModified(AdbClient client, Device device,
                                                   QString remotePath)
{
    const CommandResult result =
        co_await runShellChecked(client, device.id, lastModifiedShellText(shellQuote(remotePath)));
    const std::optional<qint64> seconds = parseEpochSeconds(result.stdoutText);
    if (!seconds)
        co_return std::nullopt;
    co_return QDateTime::fromSecsSinceEpoch(*seconds, Qt::LocalTime);
}

QCoro::Task<std::optional<QList<WaypointRootListing>>>
walkWaypointRoots(AdbClient client, Device device, QStringList roots)
{
    if (roots.isEmpty())
        co_return QList<WaypointRootListing>{};
    QStringList quoted;
    for (const QString &root : roots)
        quoted << shellQuote(root);
    const CommandResult result =
        co_await client.run(shellArguments(device.id, waypointRootsWalkShellText(quoted)));
    // The error names the first step of the walk it replaces, which reads better.
    if (deviceCouldNotBeAsked(result))
        throwIfFailed(result, shellArguments(device.id, listDirectoriesShellText(quoted.first())));
    if (result.exitCode == 0) {
        if (auto listings = parseWaypointRootsWalk(result.stdoutText, roots.size()))
            co_return listings;
    }
    client.session->log(QStringLiteral("[ADB] one-run listing of ") +
                        roots.join(QStringLiteral(", ")) + QStringLiteral(" on ") + device.id +
                        QStringLiteral(" unreadable (exit ") + QString::number(result.exitCode) +
                        QStringLiteral("); walking the folders one by one"));
    co_return std::nullopt;
}

QCoro::Task<std::optional<WaypointRootListing>> walkWaypointRoot(AdbClient client, Device device,
                                                                 QString root)
{
    QStringList roots{std::move(root)};
    std::optional<QList<WaypointRootListing>> listings =
        co_await walkWaypointRoots(std::move(client), std::move(device), std::move(roots));
    if (!listings)
        co_return std::nullopt;
    co_return listings->first();
}

QCoro::Task<bool> streamRootMissionFiles(AdbClient client, Device device, QString root,
                                         MissionFileSink sink)
{
    auto reader = std::make_shared<MissionFileStreamReader>(std::move(sink));
    const QStringList arguments = {QStringLiteral("-s"), device.id, QStringLiteral("exec-out"),
                                   missionFilesStreamShellText(shellQuote(root))};
    AdbRunOptions options{std::nullopt, client.cancellation};
    options.outputSink = [reader](const QByteArray &chunk) {
        return reader->feed(chunk);
    };
    const CommandResult result =
        co_await client.session->runAdb(client.executableName, arguments, true, std::move(options));
    if (deviceCouldNotBeAsked(result))
        throwIfFailed(result, arguments);
    if (result.exitCode == 0 && reader->complete())
        co_return true;
    client.session->log(
        QStringLiteral("[ADB] streamed read of ") + root + QStringLiteral(" on ") + device.id +
        QStringLiteral(" broke off (exit ") + QString::number(result.exitCode) +
        QStringLiteral(", ") +
        (reader->failure().isEmpty() ? QStringLiteral("cut short") : reader->failure()) +
        QStringLiteral("); reading the rest file by file"));
    co_return false;
}

} // namespace

AdbTransport::AdbTransport(QString executableName, std::shared_ptr<AdbSession> session)
    : m_client{std::move(session), std::move(executableName), nullptr}
{
}

AdbTransport::~AdbTransport() = default;

void AdbTransport::followDeviceChanges(std::function<void()> notice)
{
    if (isWindowsHost() || m_tracker)
        return;
    m_tracker = std::make_unique<AdbDeviceTracker>(m_client.session);
    QObject::connect(m_tracker.get(), &AdbDeviceTracker::devicesChanged, m_tracker.get(),
                     std::move(notice));
}

void AdbTransport::setCancellation(CancellationTokenPtr token)
{
    m_client.cancellation = std::move(token);
}

QCoro::Task<std::optional<WaypointRootListing>> AdbTransport::listWaypointRoot(Device device,
                                                                               QString root)
{
    return walkWaypointRoot(m_client, std::move(device), std::move(root));
}

QCoro::Task<std::optional<QList<WaypointRootListing>>>
AdbTransport::listWaypointRoots(Device device, QStringList roots)
{
    return walkWaypointRoots(m_client, std::move(device), std::move(roots));
}

QCoro::Task<bool> AdbTransport::streamMissionFiles(Device device, QString root,
                                                   MissionFileSink sink)
{
    return streamRootMissionFiles(m_client, std::move(device), std::move(root), std::move(sink));
}

void AdbTransport::setReleaseWhenIdle(bool release)
{
    m_client.session->setIdleShutdownEnabled(release);
}

QCoro::Task<void> AdbTransport::releaseOnExit()
{
    return m_client.session->shutdownServerIfRunning();
}

QCoro::Task<void> AdbTransport::releaseIfIdle()
{
    return m_client.session->shutdownServerIfIdle();
}

void AdbTransport::noteSelectedDevice(const std::optional<Device> &selected)
{
    m_client.session->setSelectedDeviceUsesAdb(selected &&
                                               selected->connectionType == ConnectionType::adb);
}

QCoro::Task<QList<Device>> AdbTransport::getConnectedDevices()
{
    return listDevices(m_client);
}

QCoro::Task<QStringList> AdbTransport::listDirectories(Device device, QString remotePath)
{
    return listSubfolders(m_client, std::move(device), std::move(remotePath));
}

QCoro::Task<bool> AdbTransport::fileExists(Device device, QString remotePath)
{
    return testExists(m_client, std::move(device), std::move(remotePath), RemoteTest::file);
}

QCoro::Task<bool> AdbTransport::directoryExists(Device device, QString remotePath)
{
    return testExists(m_client, std::move(device), std::move(remotePath), RemoteTest::directory);
}

QCoro::Task<void> AdbTransport::createDirectory(Device device, QString remotePath)
{
    return runShellOnly(m_client, std::move(device),
                        createDirectoryShellText(shellQuote(remotePath)));
}

QCoro::Task<void> AdbTransport::pullFile(Device device, QString localPath, QString remotePath)
{
    return pull(m_client, std::move(device), std::move(localPath), std::move(remotePath));
}

QCoro::Task<void> AdbTransport::pushFile(Device device, QString localPath, QString remotePath)
{
    return pushFileVerified(m_client, device.id, std::move(localPath), std::move(remotePath));
}

QCoro::Task<std::optional<QByteArray>> AdbTransport::readFileBytes(Device device,
                                                                   QString remotePath)
{
    return readBytes(m_client, std::move(device), std::move(remotePath));
}

QCoro::Task<void> AdbTransport::deleteFile(Device device, QString remotePath)
{
    return runShellOnly(m_client, std::move(device), deleteFileShellText(shellQuote(remotePath)));
}

QCoro::Task<std::optional<QDateTime>> AdbTransport::getLastModified(Device device,
                                                                    QString remotePath)
{
    return lastModified(m_client, std::move(device), std::move(remotePath));
}

QCoro::Task<void> AdbTransport::setFileModifiedNow(Device device, QString remotePath)
{
    return runShellOnly(m_client, std::move(device), touchShellText(shellQuote(remotePath)));
}

QCoro::Task<bool> AdbTransport::isPackageOpen(QString serial, QString packageName)
{
    return adb::isPackageOpen(m_client, std::move(serial), std::move(packageName));
}

QCoro::Task<bool> AdbTransport::isPackageInForeground(QString serial, QString packageName)
{
    return adb::isPackageInForeground(m_client, std::move(serial), std::move(packageName));
}

QCoro::Task<void> AdbTransport::forceStopPackage(QString serial, QString packageName)
{
    return adb::forceStopPackage(m_client, std::move(serial), std::move(packageName));
}

bool AdbTransport::isDjiRcControllerSerial(const QString &serial) const
{
    return m_client.session->isDjiRcController(serial);
}

void AdbTransport::setSelectedDeviceUsesAdb(bool usesAdb)
{
    m_client.session->setSelectedDeviceUsesAdb(usesAdb);
}

QCoro::Task<void> AdbTransport::shutdownServerIfIdle()
{
    return m_client.session->shutdownServerIfIdle();
}

QCoro::Task<void> AdbTransport::shutdownServerIfRunning()
{
    return m_client.session->shutdownServerIfRunning();
}

} // namespace velto
