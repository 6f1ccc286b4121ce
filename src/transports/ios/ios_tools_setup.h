#pragma once

#include "platform/app_paths.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velto {

// Where the libimobiledevice tools were put. Empty fields mean "not recorded": the
// transport then starts the bare tool names found through PATH.
struct IosToolLocations {
    QString folder;
    QString afcclient;
    QString ideviceId;
    QString ideviceName;

    bool empty() const { return folder.isEmpty(); }
};

// The once-per-start installation of the Windows builds of idevice_id, idevicename
// and afcclient (with their DLLs) from the packaged assets into a tools folder of the
// application-support folder. A file already holding the asset's bytes is left alone,
// so later starts only compare. When the assets are missing (they are not kept in the
// repository) or writing fails, the packaged folders beside the executable are searched
// for the three tools instead; without one nothing is recorded. Other systems use their
// own packaged tools through PATH: nothing is installed or searched there, and the working
// folder is searched nowhere (whoever can write there would choose the program we run).
class IosToolsSetup {
public:
    struct Config {
        // The folder the asset keys ("asset/native_tools/windows/...") are relative to.
        QString assetRoot;
        // Where the tools are written. Empty: the setup fails (and the search runs).
        QString toolsFolder;
        // The search of existing tool folders starts from here.
        QString executableFolder;
        // Whether the Windows builds are installed and searched at all.
        bool windowsTools = isWindowsHost();
    };

    // Asset keys: the three tools, then their libraries, in the order they are written.
    static const QStringList &assetKeys();
    // The name a packaged build keeps its assets under, inside its "data" folder.
    static QString packagedAssetsFolderName();
    // Application-support folder + "native_tools_ios_windows" and the running executable's
    // folder (assets in its "asset" subfolder).
    static Config defaultConfig();

    explicit IosToolsSetup(Config config);

    // Runs the setup on the first call (file work happens on a worker thread) and gives
    // what it recorded; later calls, and calls made while it runs, get the same result.
    // The run is marked before it starts, so a failed setup is never tried again.
    QCoro::Task<IosToolLocations> ensureReady();

    // What was recorded; empty before the setup has finished.
    IosToolLocations locations() const;
    // How many times the setup has actually run (0 or 1).
    int runCount() const { return m_runCount; }

    // The folders searched for existing tools, in order.
    QStringList searchFolders() const;

private:
    static IosToolLocations run(Config config);

    Config m_config;
    std::optional<QFuture<IosToolLocations>> m_run;
    int m_runCount = 0;
};

} // namespace velto
