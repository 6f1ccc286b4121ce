#include "transports/ios/ios_afc_transport.h"

#include "core/errors.h"
#include "platform/app_paths.h"
#include "platform/process_runner.h"
#include "platform/startup_diagnostics.h"
#include "transports/ios/ios_tools_setup.h"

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

} // namespace

IosAfcTransport::IosAfcTransport(IosAfcTransportOptions options)
    : m_options(std::move(options))
{
}

IosToolsSetup &IosAfcTransport::toolsSetup() const
{
    return m_options.toolsSetup ? *m_options.toolsSetup : IosToolsSetup::processWide();
}

QString IosAfcTransport::afcclientProgram() const
{
    const QString recorded = toolsSetup().locations().afcclient;
    return recorded.isEmpty() ? m_options.afcclientTool : recorded;
}

QString IosAfcTransport::ideviceIdProgram() const
{
    const QString recorded = toolsSetup().locations().ideviceId;
    return recorded.isEmpty() ? m_options.ideviceIdTool : recorded;
}

QString IosAfcTransport::ideviceNameProgram() const
{
    const QString recorded = toolsSetup().locations().ideviceName;
    return recorded.isEmpty() ? m_options.ideviceNameTool : recorded;
}

QCoro::Task<bool> IosAfcTransport::commandAvailable(QString program)
{
    if (program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\')))
        co_return QFileInfo::exists(program);
    if (!m_options.useWhereCommand)
        co_return !findProgram(program).isEmpty();
    try {
        const QStringList arguments{program};
        const ToolRun run =
            co_await runTool(QStringLiteral("where"), arguments, m_options.toolDeadline);
        co_return run.exitCode == 0;
    } catch (const std::exception &) {
        co_return false;
    }
}

QCoro::Task<IosAfcTransport::ToolRun>
IosAfcTransport::runTool(QString program, QStringList arguments, std::chrono::milliseconds deadline)
{
    ProcessRequest request;
    request.program = program;
    request.arguments = arguments;
    request.deadline = deadline;
    request.killGrace = m_options.killGrace;
    const ProcessOutcome outcome = co_await runProcess(std::move(request));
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

QCoro::Task<QString> IosAfcTransport::readDeviceName(QString udid)
{
    const QString program = ideviceNameProgram();
    const bool available = co_await commandAvailable(program);
    if (!available)
        co_return QString();
    const QStringList arguments{QStringLiteral("-u"), udid};
    const ToolRun run = co_await runTool(program, arguments, m_options.toolDeadline);
    if (run.exitCode != 0)
        co_return QString();
    co_return run.stdoutText.trimmed();
}

QCoro::Task<QList<Device>> IosAfcTransport::getConnectedDevices()
{
    co_await toolsSetup().ensureReady();
    const AppleUsbCheckOptions checks = m_options.appleChecks;

    bool toolsUsable = co_await commandAvailable(ideviceIdProgram());
    if (toolsUsable)
        toolsUsable = co_await commandAvailable(afcclientProgram());
    if (!toolsUsable) {
        const bool attached = co_await hasLikelyAppleUsbDeviceWindows(checks);
        co_await throwIfWindowsAppleUsbPresentButSupportMissing(attached, checks);
        if (attached)
            throw iosAfcWindowsToolsMissingError();
        co_return QList<Device>{};
    }

    const QStringList listArguments{QStringLiteral("-l")};
    const ToolRun list =
        co_await runTool(ideviceIdProgram(), listArguments, m_options.deviceListDeadline);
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
                const QString name = co_await readDeviceName(udid);
                devices << Device{deviceIdForUdid(udid), name.isEmpty() ? udid : name,
                                  ConnectionType::iosAfc};
            }
            co_return devices;
        }
    }
    // Nothing listed: usbmuxd (Apple's driver package on Windows) may be what is missing.
    const bool attached = co_await hasLikelyAppleUsbDeviceWindows(checks);
    co_await throwIfWindowsAppleUsbPresentButSupportMissing(attached, checks);
    co_return QList<Device>{};
}

QProcessEnvironment IosAfcTransport::afcEnvironment() const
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
    co_await toolsSetup().ensureReady();
    co_return co_await runAfcCommandsWindows(extractUdid(device.id), std::move(commands),
                                             deadline.value_or(m_options.afcDeadline));
}

QCoro::Task<QString> IosAfcTransport::runAfcCommandsWindows(QString udid, QStringList commands,
                                                            std::chrono::milliseconds deadline)
{
    const QProcessEnvironment environment = afcEnvironment();
    const QString program = afcclientProgram();
    QStringList kept;
    for (const QString &command : commands) {
        const QStringList words = splitCommandArgs(command);
        if (words.isEmpty())
            continue;
        QStringList arguments{QStringLiteral("--udid"), udid, QStringLiteral("--documents"),
                              m_options.appId, QStringLiteral("--")};
        arguments += words;
        diagLog(QStringLiteral("[IOS-AFC] win run: ") + program + QLatin1Char(' ') +
                arguments.join(QLatin1Char(' ')));

        ProcessRequest request;
        request.program = program;
        request.arguments = arguments;
        request.deadline = deadline;
        request.killGrace = m_options.killGrace;
        request.environment = environment;
        const ProcessOutcome outcome = co_await runProcess(std::move(request));
        if (outcome.failedToStart()) {
            diagLog(QStringLiteral("[IOS-AFC] win start failed: ") + outcome.startError);
            throw CommandFailure(program, arguments, outcome.startError, kExitCannotStart);
        }

        const QString output =
            normalizeAfcOutput(outcome.stdoutText() + QLatin1Char('\n') + outcome.stderrText());
        diagLog(QStringLiteral("[IOS-AFC] win exit=") + QString::number(outcome.exitCode) +
                QStringLiteral(" out=") + output.trimmed());
        if (outcome.timedOut()) {
            throw CommandFailure(program, arguments,
                                 QStringLiteral("afc timeout after ") + wholeSeconds(deadline),
                                 kExitTimedOut);
        }
        if (!output.isEmpty())
            kept << output;
    }
    co_return kept.join(QLatin1Char('\n'));
}

void IosAfcTransport::throwIfAfcFailed(const QString &commandWord, const QString &output) const
{
    if (containsAfcError(output))
        throw CommandFailure(afcclientProgram(), QStringList{commandWord}, output.trimmed(), 1);
}

QCoro::Task<QString> IosAfcTransport::runOne(Device device, QString command,
                                             std::optional<std::chrono::milliseconds> deadline)
{
    QStringList commands;
    commands << command;
    co_return co_await runAfcCommands(std::move(device), std::move(commands), deadline);
}

QCoro::Task<QList<AfcEntry>> IosAfcTransport::listEntries(Device device, QString remotePath)
{
    const QString output = co_await runOne(device, QStringLiteral("ls -l ") + quote(remotePath));
    if (containsNotFound(output))
        co_return QList<AfcEntry>{};
    throwIfAfcFailed(QStringLiteral("ls"), output);
    co_return parseLongListing(output);
}

QCoro::Task<std::optional<AfcStat>> IosAfcTransport::stat(Device device, QString remotePath)
{
    const QString output = co_await runOne(device, QStringLiteral("info ") + quote(remotePath));
    if (containsNotFound(output))
        co_return std::nullopt;
    throwIfAfcFailed(QStringLiteral("info"), output);
    co_return parseInfoOutput(output);
}

QCoro::Task<QStringList> IosAfcTransport::listNamesFast(Device device)
{
    const QString command = QStringLiteral("ls ") + quote(QLatin1String(kWaylineMissionFolder));
    const QString output = co_await runOne(device, command, m_options.scanDeadline);
    if (containsNotFound(output))
        co_return QStringList{};
    throwIfAfcFailed(QStringLiteral("ls"), output);
    co_return namesFromPlainListing(output);
}

QCoro::Task<QStringList> IosAfcTransport::listDirectories(Device device, QString remotePath)
{
    const QList<AfcEntry> entries = co_await listEntries(device, remotePath);
    QStringList names;
    for (const AfcEntry &entry : entries) {
        if (entry.isDirectory)
            names << entry.name;
    }
    co_return names;
}

QCoro::Task<bool> IosAfcTransport::fileExists(Device device, QString remotePath)
{
    const std::optional<AfcStat> info = co_await stat(device, remotePath);
    co_return info && !info->isDirectory;
}

QCoro::Task<bool> IosAfcTransport::directoryExists(Device device, QString remotePath)
{
    const std::optional<AfcStat> info = co_await stat(device, remotePath);
    co_return info && info->isDirectory;
}

QCoro::Task<void> IosAfcTransport::createDirectory(Device device, QString remotePath)
{
    const QStringList parts = remotePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype count = 1; count <= parts.size(); ++count) {
        const QString prefix = parts.first(count).join(QLatin1Char('/'));
        const QString output = co_await runOne(device, QStringLiteral("mkdir ") + quote(prefix));
        if (mkdirOutputSaysExists(output))
            continue;
        throwIfAfcFailed(QStringLiteral("mkdir"), output);
    }
}

QCoro::Task<void> IosAfcTransport::pullFile(Device device, QString localPath, QString remotePath)
{
    const QString output = co_await runOne(device, QStringLiteral("get -rf ") + quote(remotePath) +
                                                       QLatin1Char(' ') + quote(localPath));
    throwIfAfcFailed(QStringLiteral("get"), output);
}

QCoro::Task<void> IosAfcTransport::pushFile(Device device, QString localPath, QString remotePath)
{
    const QString output = co_await runOne(device, QStringLiteral("put -rf ") + quote(localPath) +
                                                       QLatin1Char(' ') + quote(remotePath));
    throwIfAfcFailed(QStringLiteral("put"), output);
}

QCoro::Task<std::optional<QByteArray>> IosAfcTransport::readFileBytes(Device device,
                                                                      QString remotePath)
{
    // Removed with its content when this frame ends, whatever happens.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/veltolink_ios_XXXXXX"));
    if (!folder.isValid())
        throw StateError(QStringLiteral("Cannot create a temporary folder: ") +
                         folder.errorString());
    const QString localPath = folder.path() + QStringLiteral("/read.bin");
    const QString output = co_await runOne(device, QStringLiteral("get -rf ") + quote(remotePath) +
                                                       QLatin1Char(' ') + quote(localPath));
    // A missing file is "nothing" for readers, not a failed pull.
    if (containsNotFound(output))
        co_return std::nullopt;
    throwIfAfcFailed(QStringLiteral("get"), output);
    QFile file(localPath);
    if (!file.exists() || file.size() == 0 || !file.open(QIODevice::ReadOnly))
        co_return std::nullopt;
    co_return file.readAll();
}

QCoro::Task<void> IosAfcTransport::deleteFile(Device device, QString remotePath)
{
    const QString output = co_await runOne(device, QStringLiteral("rm ") + quote(remotePath));
    if (!containsNotFound(output))
        throwIfAfcFailed(QStringLiteral("rm"), output);
}

QCoro::Task<std::optional<QDateTime>> IosAfcTransport::getLastModified(Device device,
                                                                       QString remotePath)
{
    const std::optional<AfcStat> info = co_await stat(device, remotePath);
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
    const QStringList names = co_await listNamesFast(device);
    co_return missionRecordsFromNames(names);
}

} // namespace velto
