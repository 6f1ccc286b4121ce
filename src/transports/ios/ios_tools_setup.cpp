/*
 * Puts the bundled Windows tools where they can be started and remembers the resulting paths. The
 * first ensureReady() call starts run() on a worker thread, which copies the assets into the tools
 * folder or, if that throws, looks for a folder that already holds the tools. The outcome is kept
 * as a future in m_run, which later ensureReady() calls await and locations() reads without
 * waiting. Failure is never reported to the caller as such: it arrives as empty locations.
 */
#include "transports/ios/ios_tools_setup.h"

#include "platform/app_paths.h"
#include "platform/startup_diagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <stdexcept>

namespace velto {

namespace {

// These names must match the file names of the first three asset keys: installation names files
// after the keys, while the recorded paths and the folder search use these constants.
const QString kAfcclientExe = QStringLiteral("afcclient.exe");
const QString kIdeviceIdExe = QStringLiteral("idevice_id.exe");
const QString kIdeviceNameExe = QStringLiteral("idevicename.exe");

// A packaged asset that is not there. Expected in builds without the Windows tools, so
// it is not worth a log line.
class MissingAssetError : public std::runtime_error {
public:
    explicit MissingAssetError(const QString &key)
        : std::runtime_error(("missing asset " + key).toStdString())
    {
    }
};

// Absence and unreadability throw different types because run() passes over the first silently and
// logs the second.
QByteArray loadAsset(const QString &root, const QString &key)
{
    QFile file(QDir(root).filePath(key));
    if (!file.exists())
        throw MissingAssetError(key);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            ("cannot read asset " + key + ": " + file.errorString()).toStdString());
    return file.readAll();
}

// True when the file already holds exactly these bytes.
bool bytesEqual(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Comparing sizes first avoids reading a file that cannot match.
    if (!file.exists() || file.size() != bytes.size() || !file.open(QIODevice::ReadOnly))
        return false;
    return file.readAll() == bytes;
}

void writeIfDifferent(const QString &path, const QByteArray &bytes, bool executable)
{
    if (bytesEqual(path, bytes))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error(
            ("cannot write " + path + ": " + file.errorString()).toStdString());
    // QFile buffers writes, so the flush brings a failure such as a full disk to light here, while
    // it can still be thrown.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error(
            ("cannot write " + path + ": " + file.errorString()).toStdString());
    file.close();
    // Windows ignores this; elsewhere the tools could not be started without it.
    if (executable)
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
}

// Only builds the paths; callers must already know that the files are there.
IosToolLocations locationsIn(const QString &folder)
{
    IosToolLocations locations;
    locations.folder = folder;
    locations.afcclient = joinNativePath({folder, kAfcclientExe});
    locations.ideviceId = joinNativePath({folder, kIdeviceIdExe});
    locations.ideviceName = joinNativePath({folder, kIdeviceNameExe});
    return locations;
}

IosToolLocations installFromAssets(const IosToolsSetup::Config &config)
{
    if (config.toolsFolder.isEmpty())
        throw std::runtime_error("no application-support folder for the tools");
    if (!QDir().mkpath(config.toolsFolder))
        throw std::runtime_error(("cannot create " + config.toolsFolder).toStdString());
    const QStringList &keys = IosToolsSetup::assetKeys();
    // Every asset is read before the first write, so a missing one leaves the tools folder's files
    // untouched instead of half updated.
    QList<QByteArray> contents;
    for (const QString &key : keys)
        contents << loadAsset(config.assetRoot, key);
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // The part after the last slash: "asset/native_tools/windows/afcclient.exe" becomes
        // "afcclient.exe", so all files land side by side in one folder.
        const QString name = keys.at(i).section(QLatin1Char('/'), -1);
        // Indexes 0 to 2 are the programs and get execute permission; this relies on the order of
        // assetKeys().
        writeIfDifferent(joinNativePath({config.toolsFolder, name}), contents.at(i), i < 3);
    }
    return locationsIn(config.toolsFolder);
}

bool holdsAllTools(const QString &folder)
{
    const QDir dir(folder);
    return QFileInfo(dir.filePath(kAfcclientExe)).isFile() &&
           QFileInfo(dir.filePath(kIdeviceIdExe)).isFile() &&
           QFileInfo(dir.filePath(kIdeviceNameExe)).isFile();
}

} // namespace

const QStringList &IosToolsSetup::assetKeys()
{
    static const QStringList keys = {
        QStringLiteral("asset/native_tools/windows/afcclient.exe"),
        QStringLiteral("asset/native_tools/windows/idevice_id.exe"),
        QStringLiteral("asset/native_tools/windows/idevicename.exe"),
        QStringLiteral("asset/native_tools/windows/libimobiledevice-1.0.dll"),
        QStringLiteral("asset/native_tools/windows/libusbmuxd-2.0.dll"),
        QStringLiteral("asset/native_tools/windows/libimobiledevice-glue-1.0.dll"),
        QStringLiteral("asset/native_tools/windows/libplist-2.0.dll"),
        QStringLiteral("asset/native_tools/windows/libssl-3-x64.dll"),
        QStringLiteral("asset/native_tools/windows/libcrypto-3-x64.dll"),
    };
    return keys;
}

QString IosToolsSetup::packagedAssetsFolderName()
{
    return QStringLiteral("app_assets");
}

IosToolsSetup::Config IosToolsSetup::defaultConfig()
{
    Config config;
    const QString support = appSupportFolder();
    // Without a support folder toolsFolder stays empty, which makes the installation throw and
    // sends run() on to the search.
    if (!support.isEmpty())
        config.toolsFolder = joinNativePath({support, QStringLiteral("native_tools_ios_windows")});
    config.assetRoot = executableFolder();
    config.executableFolder = executableFolder();
    return config;
}

IosToolsSetup::IosToolsSetup(Config config)
    : m_config(std::move(config))
{
}

QStringList IosToolsSetup::searchFolders() const
{
    if (!m_config.windowsTools)
        return {};
    const QString exe = m_config.executableFolder;
    const QStringList tail = {QStringLiteral("asset"), QStringLiteral("native_tools"),
                              QStringLiteral("windows")};
    // With the executable in "C:/App", the first folder is
    // "data/app_assets/asset/native_tools/windows" under it and the second
    // "asset/native_tools/windows".
    return {
        joinNativePath(QStringList{exe, QStringLiteral("data"), packagedAssetsFolderName()} + tail),
        joinNativePath(QStringList{exe} + tail),
    };
}

// Static and given its own copy of the configuration, so the worker thread shares no members with
// the object that started it.
IosToolLocations IosToolsSetup::run(Config config)
{
    if (!config.windowsTools)
        return {};
    try {
        IosToolLocations locations = installFromAssets(config);
        diagLog(QStringLiteral("[IOS-AFC] bundled Windows tools ready at ") + locations.folder);
        return locations;
    } catch (const MissingAssetError &) {
        // Expected without packaged tools: search quietly.
    } catch (const std::exception &error) {
        StartupDiagnostics::instance().logError(
            QStringLiteral("[IOS-AFC] bundled Windows tool setup failed"),
            QString::fromUtf8(error.what()));
    }
    // A temporary object, needed only because searchFolders() is a member; constructing it starts
    // no setup.
    IosToolsSetup probe(config);
    for (const QString &folder : probe.searchFolders()) {
        if (holdsAllTools(folder)) {
            diagLog(QStringLiteral("[IOS-AFC] Windows tools discovered at ") + folder);
            return locationsIn(folder);
        }
    }
    return {};
}

QCoro::Task<IosToolLocations> IosToolsSetup::ensureReady()
{
    // There is no lock: the check and the assignment have no suspension between them, so calls
    // from a single thread cannot start two runs. Calls from several threads would need outside
    // protection.
    if (!m_run) {
        ++m_runCount;
        m_run = QtConcurrent::run(&IosToolsSetup::run, m_config);
    }
    // Copy: the member must not be touched again after the suspension.
    QFuture<IosToolLocations> future = *m_run;
    co_return co_await future;
}

IosToolLocations IosToolsSetup::locations() const
{
    // result() blocks until the future finishes, so an unfinished run is answered with empty
    // locations instead.
    if (!m_run || !m_run->isFinished())
        return {};
    return m_run->result();
}

} // namespace velto
