#include "app/library/local_library.h"

#include "app/library/local_mission_scan.h"
#include "app/library/local_preview_store.h"
#include "app/library/send_refusal.h"
#include "app/user_prompts.h"
#include "core/work_interruption.h"
#include "l10n/app_localizations.h"
#include "missions/download_path.h"
#include "platform/cancellable_await.h"
#include "platform/error_hooks.h"
#include "platform/off_loop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>

namespace velto::app {

namespace {

QCoro::Task<QImage> localPreviewPicture(QPointer<LocalPreviewStore> store, LocalMission mission)
{
    const LocalPreviewStore::Preview bytes = co_await localPreviewOrNothing(store, mission);
    co_return co_await decodePreview(bytes);
}

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

// Copies `source` into `folder` under its own name or the first free numbered one; never
// replaces a file. Gives the path written.
QString copyUnderFreeName(const QString &source, const QString &folder)
{
    const QString name = QFileInfo(source).fileName();
    // Another copy may take the free name between the look and the copy: look again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::optional<QString> target =
            firstFreeDownloadPath(folder + QLatin1Char('/') + name);
        if (!target)
            throw std::runtime_error("no free name left");
        QFile file(source);
        if (file.copy(*target))
            return *target;
        if (!QFileInfo::exists(*target))
            throw std::runtime_error(file.errorString().toStdString());
    }
    throw std::runtime_error("no free name left");
}

QString previewFileFor(const QString &kmzPath)
{
    const QFileInfo info(kmzPath);
    QString base = info.fileName();
    if (base.toLower().endsWith(QStringLiteral(".kmz")))
        base.chop(4);
    return info.path() + QLatin1Char('/') + base + QStringLiteral("_preview.png");
}

QString errorText(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

LocalLibrary::LocalLibrary(UserPrompts &prompts, LocalPreviewStore &previews, QObject *parent)
    : QObject(parent)
    , m_prompts(prompts)
    , m_previews(previews)
{
    m_previews.setVersionLookup([this](const QString &path) { return versionOf(path); });
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDefaultWatchDebounceMs);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &LocalLibrary::onFolderNotice);
    connect(&m_debounce, &QTimer::timeout, this,
            [this] { runDetached(checkFolderSettled(), QStringLiteral("local folder watch")); });
}

LocalLibrary::~LocalLibrary()
{
    m_previews.setVersionLookup({});
}

std::optional<QString> LocalLibrary::readPersistedFolder() const
{
    if (m_preferenceFile.isEmpty())
        return std::nullopt;
    QFile file(m_preferenceFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString folder = QString::fromUtf8(file.readAll()).trimmed();
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void LocalLibrary::setFolderPath(const QString &path)
{
    m_folderPath = path;
    m_lastSnapshot.reset();
    watchFolder();
    emit folderPathChanged();
}

std::optional<QString> LocalLibrary::versionOf(const QString &path) const
{
    const auto it = m_versions.constFind(path);
    if (it == m_versions.constEnd())
        return std::nullopt;
    return *it;
}

void LocalLibrary::setWatchDebounceMs(int ms)
{
    m_debounce.setInterval(ms);
}

QList<MenuEntry> LocalLibrary::contextMenuEntries(const LocalMission &mission)
{
    const std::optional<QString> refusal = sendRefusalReason(mission);
    return {{QStringLiteral("send_to_device"), QStringLiteral("sendToDeviceOverwrite"), !refusal,
             refusal.value_or(QString())},
            {QStringLiteral("download_local_preview"), QStringLiteral("downloadPreviewImage")},
            {QStringLiteral("details"), QStringLiteral("details")},
            {QStringLiteral("delete_local_mission"), QStringLiteral("deleteMission")}};
}

void LocalLibrary::selectMission(const QString &path)
{
    for (const LocalMission &mission : std::as_const(m_missions)) {
        if (mission.path == path) {
            m_selected = mission;
            emit selectionChanged();
            return;
        }
    }
}

void LocalLibrary::setScanning(bool starting)
{
    const bool before = isScanning();
    m_scanCount += starting ? 1 : -1;
    if (before != isScanning())
        emit scanningChanged(isScanning());
}

QCoro::Task<std::optional<LocalFileScan>> LocalLibrary::scanFileWithinBudget(QFileInfo file)
{
    // Raised when the budget runs out: the reader stops at its next step (a file stuck in
    // the file system itself is only given up on, its worker ends when the read does).
    auto stop = std::make_shared<std::atomic<bool>>(false);
    FileScanner scanner = m_fileScanner ? m_fileScanner : [](const QFileInfo &entry) {
        return scanLocalMissionFile(entry);
    };
    std::function<LocalFileScan()> work = [scanner, file, stop] {
        const ScopedWorkStopFlag stopFlag(*stop);
        return scanner(file);
    };
    const CancellationTokenPtr outOfTime = CancellationToken::create();
    QTimer budget;
    budget.setSingleShot(true);
    connect(&budget, &QTimer::timeout, outOfTime.get(), &CancellationToken::cancel);
    budget.start(m_fileScanBudgetMs);
    std::optional<LocalFileScan> scan = co_await awaitUnlessCancelled(runOffLoop(work), outOfTime);
    if (!scan)
        stop->store(true);
    co_return scan;
}

void LocalLibrary::applyFileScan(const QString &path, const LocalFileScan &scan)
{
    const std::optional<QString> before = versionOf(path);
    if (!scan.mission || before != scan.version)
        m_previews.forgetPath(path);
    m_missions.removeIf([&](const LocalMission &mission) { return mission.path == path; });
    if (!scan.mission) {
        m_versions.remove(path);
        emit missionsChanged();
        return;
    }
    m_versions.insert(path, scan.version);
    const auto place =
        std::find_if(m_missions.begin(), m_missions.end(),
                     [&](const LocalMission &m) { return m.modified < scan.mission->modified; });
    m_missions.insert(place, *scan.mission);
    emit missionsChanged();
}

QCoro::Task<void> LocalLibrary::scanLocalMissions()
{
    QPointer<LocalLibrary> self(this);
    if (!m_folderPath || m_folderPath->isEmpty())
        co_return;
    const QString folder = *m_folderPath;
    const quint64 generation = ++m_scanGeneration;
    setScanning(true);
    log(QStringLiteral("Scanning local KMZ folder: %1").arg(folder));
    // Another folder chosen or a newer scan started meanwhile: that one fills the list.
    const auto superseded = [&] {
        return m_folderPath != folder || m_scanGeneration != generation;
    };
    std::function<LocalFolderListing()> list = [folder] {
        return listLocalMissionFolder(folder);
    };
    LocalFolderListing listing;
    try {
        listing = co_await runOffLoop(list);
    } catch (const std::exception &error) {
        listing.error = errorText(error);
    }
    if (!self)
        co_return;
    if (superseded()) {
        setScanning(false);
        co_return;
    }
    watchFolder();
    if (listing.error) {
        log(QStringLiteral("Local mission scan error: %1").arg(*listing.error));
        setScanning(false);
        co_return;
    }
    if (!listing.folderExists) {
        m_missions.clear();
        emit missionsChanged();
        log(QStringLiteral("Local folder does not exist: %1").arg(folder));
        setScanning(false);
        co_return;
    }
    QSet<QString> listed;
    for (const QFileInfo &file : std::as_const(listing.files))
        listed.insert(file.filePath());
    for (const LocalMission &mission : std::as_const(m_missions)) {
        if (!listed.contains(mission.path))
            m_previews.forgetPath(mission.path);
    }
    if (m_missions.removeIf([&](const LocalMission &m) { return !listed.contains(m.path); }) > 0)
        emit missionsChanged();
    m_versions.removeIf([&](const auto &entry) { return !listed.contains(entry.key()); });

    bool unsettled = false;
    for (const QFileInfo &file : std::as_const(listing.files)) {
        std::optional<LocalFileScan> scan = co_await scanFileWithinBudget(file);
        if (!self)
            co_return;
        if (superseded()) {
            setScanning(false);
            co_return;
        }
        if (!scan) {
            scan.emplace();
            scan->skippedNote = QStringLiteral("Local mission skipped (unreadable within %1 s): %2")
                                    .arg(m_fileScanBudgetMs / 1000.0)
                                    .arg(file.fileName());
        }
        if (scan->skippedNote)
            log(*scan->skippedNote);
        unsettled = unsettled || scan->unsettled;
        applyFileScan(file.filePath(), *scan);
    }

    std::optional<LocalMission> selection;
    for (const LocalMission &mission : std::as_const(m_missions)) {
        if (m_selected && mission.path == m_selected->path)
            selection = mission;
    }
    if (!selection && !m_missions.isEmpty())
        selection = m_missions.first();
    m_selected = selection;
    emit missionsChanged();
    emit selectionChanged();
    log(QStringLiteral("Local missions found: %1.").arg(m_missions.size()));
    if (unsettled)
        m_debounce.start();
    setScanning(false);
}

QCoro::Task<void> LocalLibrary::browseLocalFolder(QString dialogTitle)
{
    QPointer<LocalLibrary> self(this);
    const QString picked =
        co_await m_prompts.chooseFolder(dialogTitle, m_folderPath.value_or(QString()));
    const QString chosen = picked.trimmed();
    if (!self || chosen.isEmpty())
        co_return;
    setFolderPath(chosen);
    persistLocalFolderPath(chosen);
    co_await scanLocalMissions();
}

void LocalLibrary::persistLocalFolderPath(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (m_preferenceFile.isEmpty() || trimmed.isEmpty())
        return;
    try {
        QDir().mkpath(QFileInfo(m_preferenceFile).path());
        writeWholeFile(m_preferenceFile, trimmed.toUtf8());
    } catch (const std::exception &) {
        // The folder is still used in this run.
    }
}

QCoro::Task<void> LocalLibrary::triggerContextAction(LocalMission mission, QString value)
{
    selectMission(mission.path);
    if (value == QLatin1String("send_to_device")) {
        log(QStringLiteral("Send to device requested: %1").arg(mission.name));
        emit sendToDeviceRequested(mission);
    } else if (value == QLatin1String("download_local_preview")) {
        co_await downloadLocalMissionPreview(mission);
    } else if (value == QLatin1String("details")) {
        log(QStringLiteral("Details requested: %1").arg(mission.name));
        emit detailsRequested(mission);
    } else if (value == QLatin1String("delete_local_mission")) {
        co_await deleteLocalMission(mission);
    }
}

QCoro::Task<void> LocalLibrary::deleteLocalMission(LocalMission mission)
{
    QPointer<LocalLibrary> self(this);
    // The question opens at once; its card fills in when the preview arrives.
    auto picture = std::make_shared<PendingPicture>();
    runDetached(resolveFrom(picture, localPreviewPicture(&m_previews, mission)),
                QStringLiteral("local preview of the delete question"));
    Prompt prompt;
    prompt.title = l10n::tr(QStringLiteral("deleteLocalMissionTitle"));
    prompt.body = l10n::tr(QStringLiteral("confirmDeleteLocalMission"));
    prompt.widthPx = 460;
    prompt.scrollable = true;
    prompt.buttons = {PromptButton{l10n::tr(QStringLiteral("no"))},
                      PromptButton{l10n::tr(QStringLiteral("yes")), true, true}};
    prompt.previews = {PromptPreview{l10n::tr(QStringLiteral("local")), picture}};
    const int answer = co_await m_prompts.ask(prompt);
    if (!self || answer != 1)
        co_return;
    std::function<bool()> remove = [path = mission.path] {
        QFile file(path);
        if (!file.remove())
            throw std::runtime_error(file.errorString().toStdString());
        return true;
    };
    try {
        co_await runOffLoop(remove);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        log(QStringLiteral("Delete local mission error: %1").arg(errorText(error)));
        m_prompts.notify(l10n::tr(QStringLiteral("deleteLocalMissionFailed"),
                                  {{QStringLiteral("error"), errorText(error)}}),
                         NoticeKind::error, 3000);
        co_return;
    }
    if (!self)
        co_return;
    log(QStringLiteral("Local mission deleted: %1").arg(mission.name));
    if (m_selected && m_selected->path == mission.path) {
        m_selected.reset();
        emit selectionChanged();
    }
    co_await scanLocalMissions();
}

QCoro::Task<void> LocalLibrary::downloadLocalMissionPreview(LocalMission mission)
{
    QPointer<LocalLibrary> self(this);
    const std::optional<QByteArray> preview = co_await m_previews.loadLocalPreview(mission);
    if (!self)
        co_return;
    const QString target = previewFileFor(mission.path);
    try {
        if (!preview || preview->isEmpty())
            throw std::runtime_error("Preview cannot be generated for this local mission");
        std::function<bool()> write = [target, bytes = *preview] {
            QDir().mkpath(QFileInfo(target).path());
            writeWholeFile(target, bytes);
            return true;
        };
        co_await runOffLoop(write);
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        log(QStringLiteral("Local preview save error: %1").arg(errorText(error)));
        m_prompts.notify(l10n::tr(QStringLiteral("previewSaveFailed"),
                                  {{QStringLiteral("error"), errorText(error)}}),
                         NoticeKind::error, 3000);
        co_return;
    }
    if (!self)
        co_return;
    log(QStringLiteral("Local preview saved: %1").arg(target));
    m_prompts.notify(l10n::tr(QStringLiteral("previewSavedTo"), {{QStringLiteral("path"), target}}),
                     NoticeKind::success, 2000);
}

QCoro::Task<QStringList> LocalLibrary::addDroppedFiles(QStringList paths)
{
    QPointer<LocalLibrary> self(this);
    QStringList accepted;
    QStringList refused;
    for (const QString &path : std::as_const(paths)) {
        const QFileInfo info(path);
        (info.isFile() && hasKmzSuffix(info.fileName()) ? accepted : refused).append(path);
    }
    if (!refused.isEmpty()) {
        QStringList names;
        for (const QString &path : std::as_const(refused))
            names.append(QFileInfo(path).fileName());
        log(QStringLiteral("Dropped files refused (not KMZ): %1")
                .arg(names.join(QStringLiteral(", "))));
        m_prompts.notify(l10n::tr(QStringLiteral("dropOnlyKmzFiles"),
                                  {{QStringLiteral("files"), names.join(QStringLiteral(", "))}}),
                         NoticeKind::info, 3000);
    }
    QStringList written;
    if (accepted.isEmpty() || !m_folderPath || m_folderPath->isEmpty())
        co_return written;
    const QString folder = *m_folderPath;
    struct Copied {
        QStringList written;
        QStringList errors;
    };
    std::function<Copied()> copy = [accepted, folder] {
        Copied copied;
        for (const QString &source : accepted) {
            try {
                copied.written.append(copyUnderFreeName(source, folder));
            } catch (const std::exception &error) {
                copied.errors.append(QFileInfo(source).fileName() + QStringLiteral(": ") +
                                     errorText(error));
            }
        }
        return copied;
    };
    const Copied copied = co_await runOffLoop(copy);
    if (!self)
        co_return written;
    for (const QString &path : copied.written)
        log(QStringLiteral("Local mission added: %1").arg(path));
    for (const QString &error : copied.errors)
        log(QStringLiteral("Local mission add error: %1").arg(error));
    if (!copied.written.isEmpty())
        co_await scanLocalMissions();
    written = copied.written;
    co_return written;
}

QCoro::Task<QString> LocalLibrary::chooseRouteFile()
{
    co_return co_await m_prompts.chooseFile(l10n::tr(QStringLiteral("importRouteTitle")),
                                            m_folderPath.value_or(QString()),
                                            l10n::tr(QStringLiteral("importRouteFilter")));
}

QCoro::Task<void> LocalLibrary::addImportedMission(QString path)
{
    QPointer<LocalLibrary> self(this);
    log(QStringLiteral("Route imported as local mission: %1").arg(path));
    m_prompts.notify(l10n::tr(QStringLiteral("importRouteSaved"),
                              {{QStringLiteral("file"), QFileInfo(path).fileName()}}),
                     NoticeKind::success, 3000);
    co_await scanLocalMissions();
    if (self)
        selectMission(path);
}

void LocalLibrary::reportImportError(const QString &text)
{
    log(QStringLiteral("Route import error: %1").arg(text));
    m_prompts.notify(text, NoticeKind::error, 5000);
}

void LocalLibrary::watchFolder()
{
    const QStringList watched = m_watcher.directories();
    if (!m_folderPath || (watched.size() == 1 && watched.first() == *m_folderPath))
        return;
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    if (QFileInfo(*m_folderPath).isDir())
        m_watcher.addPath(*m_folderPath);
}

void LocalLibrary::onFolderNotice()
{
    m_lastSnapshot.reset();
    m_debounce.start();
}

QCoro::Task<void> LocalLibrary::checkFolderSettled()
{
    QPointer<LocalLibrary> self(this);
    if (!m_folderPath || m_checkingSettled)
        co_return;
    m_checkingSettled = true;
    const QString folder = *m_folderPath;
    std::function<QHash<QString, QString>()> look = [folder] {
        return snapshotKmzFiles(folder);
    };
    const QHash<QString, QString> snapshot = co_await runOffLoop(look);
    if (!self)
        co_return;
    m_checkingSettled = false;
    if (m_folderPath != folder)
        co_return;
    if (m_lastSnapshot && *m_lastSnapshot == snapshot) {
        m_lastSnapshot.reset();
        co_await scanLocalMissions();
        co_return;
    }
    m_lastSnapshot = snapshot;
    m_debounce.start();
}

} // namespace velto::app
