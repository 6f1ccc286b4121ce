#include "transports/ios/ios_afc_transport.h"

#include "core/errors.h"
#include "platform/app_paths.h"
#include "platform/off_loop.h"
#include "platform/process_liveness.h"
#include "platform/process_runner.h"
#include "platform/process_temp_folders.h"
#include "platform/startup_diagnostics.h"
#include "transports/beside_target_temporary.h"
#include "transports/ios/afc_mission_stream.h"
#include "transports/ios/ios_tools_setup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velto {

using namespace afc;

namespace {

QString wholeSeconds(std::chrono::milliseconds duration)
{
    return QString::number(std::chrono::duration_cast<std::chrono::seconds>(duration).count()) +
           QLatin1Char('s');
}

// Where readFileBytes pulls a file: "veltolink_ios_<pid>_XXXXXX" in the temporary folder.
constexpr auto kReadFolderPrefix = "veltolink_ios_";

// afc_courier's status when the container could not be opened.
constexpr int kOwnToolCannotConnect = 3;

// Our tool's connection failures (locked, not trusted, no usbmuxd) are for the pilot to
// act on: a StateError with the tool's own words.
void throwIfCannotConnect(const AfcProgramChoice &choice, int exitCode, const QString &output)
{
    if (!choice.ours || exitCode != kOwnToolCannotConnect)
        return;
    QString message = output.trimmed();
    if (message.startsWith(QLatin1String("Error: ")))
        message = message.mid(7);
    throw StateError(QStringLiteral("iPhone: ") +
                     (message.isEmpty() ? QStringLiteral("the connection failed") : message));
}

// The output, with a failure noted when the program ended badly without saying why, so
// a silent non-zero exit never passes for success.
QString withExitStatusNoted(const QString &output, int exitCode)
{
    if (exitCode == 0 || containsAfcError(output) || containsNotFound(output))
        return output;
    const QString note =
        QStringLiteral("Error: ended with exit status ") + QString::number(exitCode);
    return output.isEmpty() ? note : output + QLatin1Char('\n') + note;
}

// Whether sysfs shows an iPhone or iPad. Two small files per USB device are read, on every
// listing that finds none (the watcher's too): off the event loop, as the mounts are.
QCoro::Task<bool> iosUsbDeviceAttached(QString usbSysfsRoot)
{
    std::function<bool()> probe = [usbSysfsRoot] {
        return hasIosUsbDeviceInSysfs(usbSysfsRoot);
    };
    co_return co_await runOffLoop(std::move(probe));
}

} // namespace

IosAfcTransport::IosAfcTransport(IosAfcTransportOptions options)
    : m_options(std::move(options))
{
    if (!m_options.toolsSetup)
        m_options.toolsSetup = std::make_shared<IosToolsSetup>(IosToolsSetup::defaultConfig());
}

IosAfcTransport::Context IosAfcTransport::context() const
{
    return Context{m_options, m_cancellation};
}

void IosAfcTransport::setCancellation(CancellationTokenPtr token)
{
    m_cancellation = std::move(token);
}

IosToolsSetup &IosAfcTransport::Context::toolsSetup() const
{
    return *options.toolsSetup;
}

AfcProgramChoice IosAfcTransport::Context::afcProgram() const
{
    return chooseAfcProgram(toolsSetup().locations().afcclient, options.afcclientTool,
                            options.ownAfcToolCandidates.value_or(defaultOwnAfcToolCandidates()));
}

QString IosAfcTransport::Context::ideviceIdProgram() const
{
    const QString recorded = toolsSetup().locations().ideviceId;
    return recorded.isEmpty() ? options.ideviceIdTool : recorded;
}

QString IosAfcTransport::Context::ideviceNameProgram() const
{
    const QString recorded = toolsSetup().locations().ideviceName;
    return recorded.isEmpty() ? options.ideviceNameTool : recorded;
}

QCoro::Task<bool> IosAfcTransport::commandAvailable(Context ctx, QString program)
{
    if (program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\')))
        co_return QFileInfo::exists(program);
    if (!ctx.options.useWhereCommand)
        co_return !findProgram(program).isEmpty();
    try {
        const QStringList arguments{program};
        const ToolRun run =
            co_await runTool(ctx, QStringLiteral("where"), arguments, ctx.options.toolDeadline);
        co_return run.exitCode == 0;
    } catch (const std::exception &) {
        co_return false;
    }
}

QCoro::Task<IosAfcTransport::ToolRun> IosAfcTransport::runTool(Context ctx, QString program,
                                                               QStringList arguments,
                                                               std::chrono::milliseconds deadline)
{
    ProcessRequest request;
    request.program = program;
    request.arguments = arguments;
    request.deadline = deadline;
    request.killGrace = ctx.options.killGrace;
    request.cancellation = ctx.cancellation;
    const ProcessOutcome outcome =
        co_await runProcessWith(ctx.options.processRunner, std::move(request));
    if (outcome.failedToStart())
        throw CommandFailure(program, arguments, outcome.startError, kExitCannotStart);
    ToolRun run;
    run.exitCode = outcome.exitCode;
    run.stdoutText = outcome.stdoutText();
    run.stderrText = outcome.stderrText();
    if (outcome.timedOut())
        run.stderrText = QStringLiteral("Command timeout after ") + wholeSeconds(deadline);
    co_return run;
}

QCoro::Task<QString> IosAfcTransport::readDeviceName(Context ctx, QString udid)
{
    const QString program = ctx.ideviceNameProgram();
    const bool available = co_await commandAvailable(ctx, program);
    if (!available)
        co_return QString();
    const QStringList arguments{QStringLiteral("-u"), udid};
    const ToolRun run = co_await runTool(ctx, program, arguments, ctx.options.toolDeadline);
    if (run.exitCode != 0)
        co_return QString();
    co_return run.stdoutText.trimmed();
}

QCoro::Task<QList<Device>> IosAfcTransport::getConnectedDevices()
{
    return listDevices(context());
}

QCoro::Task<QList<Device>> IosAfcTransport::listDevices(Context ctx)
{
    co_await ctx.toolsSetup().ensureReady();
    const AppleUsbCheckOptions checks = ctx.options.appleChecks;

    const bool ideviceIdUsable = co_await commandAvailable(ctx, ctx.ideviceIdProgram());
    const bool afcUsable =
        ideviceIdUsable && co_await commandAvailable(ctx, ctx.afcclientProgram());
    if (!afcUsable) {
        // Linux names what it lacks; only an iPhone or iPad (not any Apple device) counts.
        if (co_await iosUsbDeviceAttached(checks.usbSysfsRoot)) {
            throw iosAfcSystemToolsMissingError(
                ideviceIdUsable ? QStringLiteral("An iPhone or iPad is attached, but neither "
                                                 "afcclient nor afc_courier can be found.")
                                : QStringLiteral("An iPhone or iPad is attached, but idevice_id "
                                                 "(libimobiledevice-utils) cannot be found."));
        }
        const bool attached = co_await hasLikelyAppleUsbDeviceWindows(checks);
        co_await throwIfWindowsAppleUsbPresentButSupportMissing(attached, checks);
        if (attached)
            throw iosAfcWindowsToolsMissingError();
        co_return QList<Device>{};
    }

    const QStringList listArguments{QStringLiteral("-l")};
    const ToolRun list = co_await runTool(ctx, ctx.ideviceIdProgram(), listArguments,
                                          ctx.options.deviceListDeadline);
    if (list.exitCode == 0) {
        QStringList udids;
        const QStringList lines = list.stdoutText.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const QString udid = line.trimmed();
            if (!udid.isEmpty())
                udids << udid;
        }
        if (!udids.isEmpty()) {
            QList<Device> devices;
            for (const QString &udid : udids) {
                const QString name = co_await readDeviceName(ctx, udid);
                devices << Device{deviceIdForUdid(udid), name.isEmpty() ? udid : name,
                                  ConnectionType::iosAfc};
            }
            co_return devices;
        }
    }
    // Nothing listed: usbmuxd (Apple's driver package on Windows) may be what is missing.
    if (co_await iosUsbDeviceAttached(checks.usbSysfsRoot)) {
        // usbmuxd is started by its udev rule when an iPhone appears; no socket with an
        // iPhone attached means it is not installed or failed to start.
        if (!QFileInfo::exists(checks.usbmuxdSocket))
            throw iosAfcSystemToolsMissingError(
                QStringLiteral("An iPhone or iPad is attached, but usbmuxd is not running."));
        co_return QList<Device>{};
    }
    const bool attached = co_await hasLikelyAppleUsbDeviceWindows(checks);
    co_await throwIfWindowsAppleUsbPresentButSupportMissing(attached, checks);
    co_return QList<Device>{};
}

QProcessEnvironment IosAfcTransport::Context::afcEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString folder = toolsSetup().locations().folder;
    if (!folder.isEmpty()) {
        // The tools' DLLs are found through PATH on Windows.
        const QString old = environment.value(QStringLiteral("PATH"));
        environment.insert(QStringLiteral("PATH"),
                           old.isEmpty() ? folder : folder + QDir::listSeparator() + old);
    }
    return environment;
}

QCoro::Task<QString>
IosAfcTransport::runAfcCommands(Device device, QStringList commands,
                                std::optional<std::chrono::milliseconds> deadline)
{
    return runAfc(context(), std::move(device), std::move(commands), deadline);
}

QCoro::Task<QString> IosAfcTransport::runAfc(Context ctx, Device device, QStringList commands,
                                             std::optional<std::chrono::milliseconds> deadline)
{
    co_await ctx.toolsSetup().ensureReady();
    co_return co_await runAfcCommandsWindows(ctx, extractUdid(device.id), std::move(commands),
                                             deadline.value_or(ctx.options.afcDeadline));
}

QCoro::Task<QString> IosAfcTransport::runAfcCommandsWindows(Context ctx, QString udid,
                                                            QStringList commands,
                                                            std::chrono::milliseconds deadline)
{
    const QProcessEnvironment environment = ctx.afcEnvironment();
    const AfcProgramChoice choice = ctx.afcProgram();
    const QString program = choice.program;
    QStringList kept;
    for (const QString &command : commands) {
        const QStringList words = splitCommandArgs(command);
        if (words.isEmpty())
            continue;
        QStringList arguments{QStringLiteral("--udid"), udid, QStringLiteral("--documents"),
                              ctx.options.appId, QStringLiteral("--")};
        arguments += words;
        diagLog(QStringLiteral("[IOS-AFC] win run: ") + program + QLatin1Char(' ') +
                arguments.join(QLatin1Char(' ')));

        ProcessRequest request;
        request.program = program;
        request.arguments = arguments;
        request.deadline = deadline;
        request.killGrace = ctx.options.killGrace;
        request.environment = environment;
        request.cancellation = ctx.cancellation;
        const ProcessOutcome outcome =
            co_await runProcessWith(ctx.options.processRunner, std::move(request));
        if (outcome.failedToStart()) {
            diagLog(QStringLiteral("[IOS-AFC] win start failed: ") + outcome.startError);
            throw CommandFailure(program, arguments, outcome.startError, kExitCannotStart);
        }

        const QString output =
            normalizeAfcOutput(outcome.stdoutText() + QLatin1Char('\n') + outcome.stderrText());
        diagLog(QStringLiteral("[IOS-AFC] win exit=") + QString::number(outcome.exitCode) +
                QStringLiteral(" out=") + output.trimmed());
        if (outcome.cancelled())
            throw CommandFailure(program, arguments, QStringLiteral("cancelled"), kExitCancelled);
        if (outcome.timedOut()) {
            throw CommandFailure(program, arguments,
                                 QStringLiteral("afc timeout after ") + wholeSeconds(deadline),
                                 kExitTimedOut);
        }
        throwIfCannotConnect(choice, outcome.exitCode, output);
        kept << withExitStatusNoted(output, outcome.exitCode);
    }
    kept.removeAll(QString());
    co_return kept.join(QLatin1Char('\n'));
}

void IosAfcTransport::Context::throwIfAfcFailed(const QString &commandWord,
                                                const QString &output) const
{
    if (containsAfcError(output))
        throw CommandFailure(afcclientProgram(), QStringList{commandWord}, output.trimmed(), 1);
}

QCoro::Task<QString> IosAfcTransport::runOne(Context ctx, Device device, QString command,
                                             std::optional<std::chrono::milliseconds> deadline)
{
    QStringList commands;
    commands << command;
    co_return co_await runAfc(ctx, std::move(device), std::move(commands), deadline);
}

QCoro::Task<QList<AfcEntry>> IosAfcTransport::listEntries(Context ctx, Device device,
                                                          QString remotePath)
{
    const QString output =
        co_await runOne(ctx, device, QStringLiteral("ls -l ") + quote(remotePath));
    if (containsNotFound(output))
        co_return QList<AfcEntry>{};
    ctx.throwIfAfcFailed(QStringLiteral("ls"), output);
    co_return parseLongListing(output);
}

QCoro::Task<std::optional<AfcStat>> IosAfcTransport::stat(Context ctx, Device device,
                                                          QString remotePath)
{
    const QString output =
        co_await runOne(ctx, device, QStringLiteral("info ") + quote(remotePath));
    if (containsNotFound(output))
        co_return std::nullopt;
    ctx.throwIfAfcFailed(QStringLiteral("info"), output);
    co_return parseInfoOutput(output);
}

QCoro::Task<QStringList> IosAfcTransport::listNamesFast(Context ctx, Device device)
{
    const QString command = QStringLiteral("ls ") + quote(QLatin1String(kWaylineMissionFolder));
    const QString output = co_await runOne(ctx, device, command, ctx.options.scanDeadline);
    if (containsNotFound(output))
        co_return QStringList{};
    ctx.throwIfAfcFailed(QStringLiteral("ls"), output);
    co_return namesFromPlainListing(output);
}

QCoro::Task<QStringList> IosAfcTransport::listDirectories(Device device, QString remotePath)
{
    return listDirectoriesWith(context(), std::move(device), std::move(remotePath));
}

QCoro::Task<QStringList> IosAfcTransport::listDirectoriesWith(Context ctx, Device device,
                                                              QString remotePath)
{
    const QList<AfcEntry> entries = co_await listEntries(ctx, device, remotePath);
    QStringList names;
    for (const AfcEntry &entry : entries) {
        if (entry.isDirectory)
            names << entry.name;
    }
    co_return names;
}

QCoro::Task<bool> IosAfcTransport::fileExists(Device device, QString remotePath)
{
    return fileExistsWith(context(), std::move(device), std::move(remotePath));
}

QCoro::Task<bool> IosAfcTransport::fileExistsWith(Context ctx, Device device, QString remotePath)
{
    const std::optional<AfcStat> info = co_await stat(ctx, device, remotePath);
    co_return info && !info->isDirectory;
}

QCoro::Task<bool> IosAfcTransport::directoryExists(Device device, QString remotePath)
{
    return directoryExistsWith(context(), std::move(device), std::move(remotePath));
}

QCoro::Task<bool> IosAfcTransport::directoryExistsWith(Context ctx, Device device,
                                                       QString remotePath)
{
    const std::optional<AfcStat> info = co_await stat(ctx, device, remotePath);
    co_return info && info->isDirectory;
}

QCoro::Task<void> IosAfcTransport::createDirectory(Device device, QString remotePath)
{
    return createDirectoryWith(context(), std::move(device), std::move(remotePath));
}

QCoro::Task<void> IosAfcTransport::createDirectoryWith(Context ctx, Device device,
                                                       QString remotePath)
{
    const QStringList parts = remotePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype count = 1; count <= parts.size(); ++count) {
        const QString prefix = parts.first(count).join(QLatin1Char('/'));
        const QString output =
            co_await runOne(ctx, device, QStringLiteral("mkdir ") + quote(prefix));
        if (mkdirOutputSaysExists(output))
            continue;
        ctx.throwIfAfcFailed(QStringLiteral("mkdir"), output);
    }
}

QCoro::Task<void> IosAfcTransport::pullFile(Device device, QString localPath, QString remotePath)
{
    return pullFileWith(context(), std::move(device), std::move(localPath), std::move(remotePath));
}

QCoro::Task<void> IosAfcTransport::pullFileWith(Context ctx, Device device, QString localPath,
                                                QString remotePath)
{
    // No mission is this large: copying it would only fill the disk (backups included).
    const std::optional<afc::AfcStat> info = co_await stat(ctx, device, remotePath);
    if (info && info->size && *info->size > kMaxMissionFileBytes)
        throw missionFileTooLargeError(remotePath);
    // Files only ("-f" overwrites, no "-r"): a folder named like a mission file must not be
    // copied, with all it holds, where a mission file is expected (into the backups).
    const QString output = co_await runOne(ctx, device,
                                           QStringLiteral("get -f ") + quote(remotePath) +
                                               QLatin1Char(' ') + quote(localPath));
    ctx.throwIfAfcFailed(QStringLiteral("get"), output);
    if (!QFileInfo(localPath).isFile()) {
        QDir(localPath).removeRecursively();
        throw RemoteFileError(QStringLiteral("Not a file"), remotePath);
    }
}

QCoro::Task<void> IosAfcTransport::pushFile(Device device, QString localPath, QString remotePath)
{
    return pushFileWith(context(), std::move(device), std::move(localPath), std::move(remotePath));
}

QCoro::Task<void> IosAfcTransport::removeStaleTemporaries(Context ctx, Device device,
                                                          QString folder)
{
    // Best effort: a folder that cannot be listed or cleaned does not stop the write (only
    // a device that cannot be asked at all raises, and would fail the write anyway).
    const QString output = co_await runOne(ctx, device, QStringLiteral("ls ") + quote(folder));
    if (containsAfcError(output) || containsNotFound(output))
        co_return;
    const qint64 ownProcess = QCoreApplication::applicationPid();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const QString &name : namesFromPlainListing(output)) {
        if (!isStaleTemporary(name, ownProcess, now, processIsRunning))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        diagLog(QStringLiteral("[IOS-AFC] removing a temporary file left by an earlier run: ") +
                path);
        co_await runOne(ctx, device, QStringLiteral("rm ") + quote(path));
    }
}

QCoro::Task<void> IosAfcTransport::pushFileWith(Context ctx, Device device, QString localPath,
                                                QString remotePath)
{
    const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : remotePath.left(slash);
    if (!folder.isEmpty())
        co_await removeStaleTemporaries(ctx, device, folder);
    // Written beside the target and renamed over it ("mv", AFC's rename, replaces the file
    // in one step), so a write cut off half-way leaves the target as it was.
    QString temporary = besideTargetTemporaryPath(remotePath, QDateTime::currentMSecsSinceEpoch(),
                                                  QCoreApplication::applicationPid());
    if (folder.isEmpty())
        temporary = temporary.mid(1);
    std::exception_ptr failure;
    try {
        const QString output = co_await runOne(ctx, device,
                                               QStringLiteral("put -rf ") + quote(localPath) +
                                                   QLatin1Char(' ') + quote(temporary));
        ctx.throwIfAfcFailed(QStringLiteral("put"), output);
        // Checked before it replaces anything: a short file must not become the mission.
        const qint64 localSize = QFileInfo(localPath).size();
        const std::optional<AfcStat> written = co_await stat(ctx, device, temporary);
        if (!written || written->isDirectory || written->size != localSize) {
            throw CommandFailure(ctx.afcclientProgram(), QStringList{QStringLiteral("put")},
                                 QStringLiteral("iPhone write verification failed for ") +
                                     remotePath + QStringLiteral(": local=") +
                                     QString::number(localSize) + QStringLiteral(" remote=") +
                                     (written && written->size ? QString::number(*written->size)
                                                               : QStringLiteral("missing")),
                                 1);
        }
        const QString renamed = co_await runOne(ctx, device,
                                                QStringLiteral("mv ") + quote(temporary) +
                                                    QLatin1Char(' ') + quote(remotePath));
        ctx.throwIfAfcFailed(QStringLiteral("mv"), renamed);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    // Removed even when the write was cancelled: the clean-up must not be cut off too.
    Context cleanup = ctx;
    cleanup.cancellation.reset();
    try {
        co_await runOne(cleanup, device, QStringLiteral("rm ") + quote(temporary));
    } catch (const std::exception &) {
        // Left for the next write to this folder, which removes it once this run has ended.
    }
    std::rethrow_exception(failure);
}

QCoro::Task<std::optional<QByteArray>> IosAfcTransport::readFileBytes(Device device,
                                                                      QString remotePath)
{
    return readFileBytesWith(context(), std::move(device), std::move(remotePath));
}

QCoro::Task<std::optional<QByteArray>>
IosAfcTransport::readFileBytesWith(Context ctx, Device device, QString remotePath)
{
    // Removed with its content when this frame ends, whatever happens; named after this
    // process, so what a killed run left is recognised and removed here by a later one.
    // The look at the temporary folder (and at each process it names) stays off the loop.
    const std::function<bool()> tidy = [] {
        removeStaleProcessTempFolders(QLatin1String(kReadFolderPrefix));
        return true;
    };
    co_await runOffLoop(tidy);
    QTemporaryDir folder(processTempFolderTemplate(QLatin1String(kReadFolderPrefix)));
    if (!folder.isValid())
        throw StateError(QStringLiteral("Cannot create a temporary folder: ") +
                         folder.errorString());
    // Asked before the copy: a file larger than any mission would fill the disk on its way in.
    const std::optional<AfcStat> info = co_await stat(ctx, device, remotePath);
    if (!info)
        co_return std::nullopt;
    if (info->isDirectory)
        throw RemoteFileError(QStringLiteral("Not a file"), remotePath);
    if (info->size && *info->size > kMaxMissionFileBytes)
        co_return std::nullopt;
    const QString localPath = folder.path() + QStringLiteral("/read.bin");
    const QString output = co_await runOne(ctx, device,
                                           QStringLiteral("get -f ") + quote(remotePath) +
                                               QLatin1Char(' ') + quote(localPath));
    // A missing file is "nothing" for readers, not a failed pull.
    if (containsNotFound(output))
        co_return std::nullopt;
    ctx.throwIfAfcFailed(QStringLiteral("get"), output);
    // Never more than a mission can be: a larger file would only exhaust the memory.
    QFile file(localPath);
    if (!QFileInfo(localPath).isFile() || file.size() == 0 || file.size() > kMaxMissionFileBytes ||
        !file.open(QIODevice::ReadOnly))
        co_return std::nullopt;
    co_return file.readAll();
}

QCoro::Task<void> IosAfcTransport::deleteFile(Device device, QString remotePath)
{
    return deleteFileWith(context(), std::move(device), std::move(remotePath));
}

QCoro::Task<void> IosAfcTransport::deleteFileWith(Context ctx, Device device, QString remotePath)
{
    const QString output = co_await runOne(ctx, device, QStringLiteral("rm ") + quote(remotePath));
    if (!containsNotFound(output))
        ctx.throwIfAfcFailed(QStringLiteral("rm"), output);
}

QCoro::Task<std::optional<QDateTime>> IosAfcTransport::getLastModified(Device device,
                                                                       QString remotePath)
{
    return getLastModifiedWith(context(), std::move(device), std::move(remotePath));
}

QCoro::Task<std::optional<QDateTime>>
IosAfcTransport::getLastModifiedWith(Context ctx, Device device, QString remotePath)
{
    const std::optional<AfcStat> info = co_await stat(ctx, device, remotePath);
    if (!info || !info->mtimeNanos)
        co_return std::nullopt;
    co_return QDateTime::fromMSecsSinceEpoch(*info->mtimeNanos / 1000000).toLocalTime();
}

QCoro::Task<void> IosAfcTransport::setFileModifiedNow(Device, QString)
{
    co_return;
}

QCoro::Task<QList<QVariantMap>> IosAfcTransport::scanDjiFlyMissions(Device device)
{
    return scanDjiFlyMissionsWith(context(), std::move(device));
}

QCoro::Task<QList<QVariantMap>> IosAfcTransport::scanMissions(Device device,
                                                              QStringList candidateRoots)
{
    Q_UNUSED(candidateRoots);
    return scanDjiFlyMissionsWith(context(), std::move(device));
}

QCoro::Task<QList<QVariantMap>> IosAfcTransport::scanDjiFlyMissionsWith(Context ctx, Device device)
{
    const QStringList names = co_await listNamesFast(ctx, device);
    co_return missionRecordsFromNames(names);
}

QCoro::Task<bool> IosAfcTransport::streamMissionFiles(Device device, QString root,
                                                      MissionFileSink sink)
{
    return streamMissionFilesWith(context(), std::move(device), std::move(root), {},
                                  std::move(sink));
}

QCoro::Task<bool> IosAfcTransport::streamListedMissionFiles(Device device, QString root,
                                                            MissionNamesSink onListed,
                                                            MissionFileSink sink)
{
    return streamMissionFilesWith(context(), std::move(device), std::move(root),
                                  std::move(onListed), std::move(sink));
}

QCoro::Task<bool> IosAfcTransport::streamMissionFilesWith(Context ctx, Device device, QString root,
                                                          MissionNamesSink onListed,
                                                          MissionFileSink sink)
{
    co_await ctx.toolsSetup().ensureReady();
    const AfcProgramChoice choice = ctx.afcProgram();
    if (!choice.ours)
        co_return false;
    const CourierMissionStreamReader::SkipNote noteSkip = [](const QString &path,
                                                             const QString &reason) {
        diagLog(QStringLiteral("[IOS-AFC] ") + path + QStringLiteral(" could not be read: ") +
                reason);
    };
    auto reader = std::make_shared<CourierMissionStreamReader>(root, std::move(sink), noteSkip);
    reader->setListNote(std::move(onListed));
    const QStringList arguments{QStringLiteral("--udid"),
                                extractUdid(device.id),
                                QStringLiteral("--documents"),
                                ctx.options.appId,
                                QStringLiteral("--"),
                                QStringLiteral("missions"),
                                root};
    diagLog(QStringLiteral("[IOS-AFC] stream run: ") + choice.program + QLatin1Char(' ') +
            arguments.join(QLatin1Char(' ')));

    ProcessRequest request;
    request.program = choice.program;
    request.arguments = arguments;
    // A stream that keeps coming may take long over a slow cable; one that stalls may not.
    request.deadline = ctx.options.scanDeadline;
    request.deadlineCountsSilence = true;
    request.killGrace = ctx.options.killGrace;
    request.environment = ctx.afcEnvironment();
    request.cancellation = ctx.cancellation;
    request.standardOutputSink = [reader](const QByteArray &chunk) {
        return reader->feed(chunk);
    };
    const ProcessOutcome outcome =
        co_await runProcessWith(ctx.options.processRunner, std::move(request));
    if (outcome.failedToStart())
        throw CommandFailure(choice.program, arguments, outcome.startError, kExitCannotStart);
    if (outcome.cancelled())
        throw CommandFailure(choice.program, arguments, QStringLiteral("cancelled"),
                             kExitCancelled);
    if (outcome.timedOut()) {
        throw CommandFailure(choice.program, arguments,
                             QStringLiteral("afc timeout after ") +
                                 wholeSeconds(ctx.options.scanDeadline),
                             kExitTimedOut);
    }
    const QString errors = normalizeAfcOutput(outcome.stderrText());
    throwIfCannotConnect(choice, outcome.exitCode, errors);
    if (outcome.exitCode == 0 && reader->complete())
        co_return true;
    // The folder could not be read, so nothing was streamed: a missing one holds no
    // missions, as its listing would say; any other failure is the listing's too.
    if (outcome.exitCode != 0 && reader->untouched()) {
        if (containsNotFound(errors))
            co_return true;
        ctx.throwIfAfcFailed(QStringLiteral("missions"),
                             withExitStatusNoted(errors, outcome.exitCode));
    }
    diagLog(QStringLiteral("[IOS-AFC] streamed read of ") + root + QStringLiteral(" on ") +
            device.id + QStringLiteral(" broke off (exit ") + QString::number(outcome.exitCode) +
            QStringLiteral(", ") +
            (reader->failure().isEmpty() ? QStringLiteral("cut short") : reader->failure()) +
            QLatin1Char(')'));
    co_return false;
}

} // namespace velto
