#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace velto::app {

// Where the start-up steps find the platform's folders and the preview background. The
// defaults ask the system; tests hand in their own.
struct StartupEnvironment {
    // Empty when the platform has none.
    std::function<QString()> appSupportFolder;
    std::function<QString()> tempFolder;
    std::function<QString(const QString &name)> environmentVariable;
    // Empty when the platform cannot tell.
    std::function<QString()> downloadsFolder;
    std::function<QString()> documentsFolder;
    // The packaged preview background (a Qt resource path).
    QString bundledBackgroundPath = QStringLiteral(":/asset/branding/veltoLinkSfondoPreview.jpg");
    // The renderer's own background as PNG bytes (empty: none).
    std::function<QByteArray()> generatedBackground;

    static StartupEnvironment system();
};

using StartupLog = std::function<void(const QString &)>;

struct PreviewCacheFolders {
    QString local;
    QString device;
};

// The local and device preview disk caches in the application-support folder, else in
// the system temporary folder; nothing when neither can be created.
std::optional<PreviewCacheFolders> preparePreviewCacheFolders(const StartupEnvironment &env,
                                                              const StartupLog &log);

// The background behind rendered previews: the packaged picture (copied to disk), else
// the disk copy of an earlier run, else the renderer's generated one (copied to disk).
// `cacheFolder` holds the disk copy; empty means no disk copy.
std::optional<QByteArray> preparePreviewBackground(const QString &cacheFolder,
                                                   const StartupEnvironment &env,
                                                   const StartupLog &log);

inline constexpr const char *kPreviewBackgroundCopyName = "preview_bg_1200x900_v3.bin";
inline constexpr const char *kLocalFolderPreferenceFile = "local_missions_folder_path.txt";

// The local missions folder at start-up: the saved one (read from `savedPathFile`, when
// known) if it still exists, else Downloads, else Documents, else a new temporary folder.
QString chooseLocalMissionsFolder(const std::optional<QString> &savedPathFile,
                                  const StartupEnvironment &env, const StartupLog &log);

} // namespace velto::app
