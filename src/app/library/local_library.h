#pragma once

#include "app/library/local_mission.h"
#include "app/library/local_mission_scan.h"
#include "app/mission_lists/menu_entry.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velto::app {

class LocalPreviewStore;
class UserPrompts;

// The local mission library: the chosen folder and its persistence, the scan (run on a worker,
// newest first), the selection, the folder watcher, dropped files, deletion and the preview
// download. Log lines go out through logMessage. GUI thread only.
class LocalLibrary : public QObject {
    Q_OBJECT
public:
    static inline const QString kPreferenceFileName =
        QStringLiteral("local_missions_folder_path.txt");
    static constexpr int kDefaultWatchDebounceMs = 500;
    // How long one file may take to read and inspect before it is left out (and its work
    // asked to stop), so one slow or hostile file never holds back the rest of the list.
    static constexpr int kDefaultFileScanBudgetMs = 20000;
    // Reads one listed file (worker thread); scanLocalMissionFile unless replaced.
    using FileScanner = std::function<LocalFileScan(const QFileInfo &)>;

    // `previews` gets the recorded versions as its lookup while the library lives; the prompts
    // and the store must outlive the library.
    LocalLibrary(UserPrompts &prompts, LocalPreviewStore &previews, QObject *parent = nullptr);
    ~LocalLibrary() override;

    // "<application-support folder>/local_missions_folder_path.txt"; empty: not persisted.
    void setPreferenceFile(const QString &path) { m_preferenceFile = path; }
    // The saved folder, trimmed; absent when there is none or it cannot be read.
    std::optional<QString> readPersistedFolder() const;
    // Sets the folder without persisting it (the start-up choice); rescan separately.
    void setFolderPath(const QString &path);
    std::optional<QString> folderPath() const { return m_folderPath; }

    const QList<LocalMission> &missions() const { return m_missions; }
    std::optional<LocalMission> selectedMission() const { return m_selected; }
    bool isScanning() const { return m_scanCount > 0; }
    // "<seconds>:<size>" as the last scan recorded it.
    std::optional<QString> versionOf(const QString &path) const;
    void setWatchDebounceMs(int ms);
    void setFileScanBudgetMs(int ms) { m_fileScanBudgetMs = ms; }
    void setFileScanner(FileScanner scanner) { m_fileScanner = std::move(scanner); }

    // The menu of `mission`; "send_to_device" is disabled with the reason for a mission
    // that cannot be sent.
    static QList<MenuEntry> contextMenuEntries(const LocalMission &mission);

public slots:
    void selectMission(const QString &path);

public:
    // Lists the folder, then reads its files one by one (newest first), each within the file
    // budget; the list follows as each file is read (missionsChanged per change). A newer scan
    // or another folder takes over from a running one.
    QCoro::Task<void> scanLocalMissions();
    QCoro::Task<void> browseLocalFolder(QString dialogTitle);
    void persistLocalFolderPath(const QString &path);
    // Selects the mission, then runs the menu entry's action.
    QCoro::Task<void> triggerContextAction(LocalMission mission, QString value);
    QCoro::Task<void> deleteLocalMission(LocalMission mission);
    QCoro::Task<void> downloadLocalMissionPreview(LocalMission mission);
    // Copies the ".kmz" files among `paths` into the folder under free names (" (1)", ...)
    // and rescans; other files are refused with a note. Gives the paths written.
    QCoro::Task<QStringList> addDroppedFiles(QStringList paths);
    // Asks for a route of another planner to import, starting in the folder; empty when
    // cancelled.
    QCoro::Task<QString> chooseRouteFile();
    // A mission the route import wrote into the folder: logged, announced, listed, selected.
    QCoro::Task<void> addImportedMission(QString path);
    // The route import could not write its mission: logged and shown.
    void reportImportError(const QString &text);

signals:
    void logMessage(const QString &line);
    void folderPathChanged();
    void missionsChanged();
    void selectionChanged();
    void scanningChanged(bool scanning);
    // The window's send and details flows answer these.
    void sendToDeviceRequested(const velto::app::LocalMission &mission);
    void detailsRequested(const velto::app::LocalMission &mission);

private:
    void log(const QString &line) { emit logMessage(line); }
    void setScanning(bool starting);
    QCoro::Task<std::optional<LocalFileScan>> scanFileWithinBudget(QFileInfo file);
    // Puts a read mission in its place (newest first), or takes a left-out file's entry away.
    void applyFileScan(const QString &path, const LocalFileScan &scan);
    void watchFolder();
    void onFolderNotice();
    QCoro::Task<void> checkFolderSettled();

    UserPrompts &m_prompts;
    LocalPreviewStore &m_previews;
    QString m_preferenceFile;
    std::optional<QString> m_folderPath;
    QList<LocalMission> m_missions;
    std::optional<LocalMission> m_selected;
    QHash<QString, QString> m_versions;
    int m_scanCount = 0;
    // Raised by each scan; an older scan that sees a newer number stops.
    quint64 m_scanGeneration = 0;
    int m_fileScanBudgetMs = kDefaultFileScanBudgetMs;
    FileScanner m_fileScanner;
    QFileSystemWatcher m_watcher;
    QTimer m_debounce;
    // The sizes and dates of the folder's ".kmz" files at the last debounce tick; a scan
    // waits until two ticks agree, so a file still being written is not read half-done.
    std::optional<QHash<QString, QString>> m_lastSnapshot;
    bool m_checkingSettled = false;
};

} // namespace velto::app
