// Saving a device mission's KMZ or preview picture into the local folder.

#include "app/transfers/transfer_controller.h"

#include "app/library/local_library.h"
#include "app/user_prompts.h"
#include "core/errors.h"
#include "core/kmz/kmz_mission_rewriter.h"
#include "l10n/app_localizations.h"
#include "missions/download_path.h"
#include "missions/mission_download.h"
#include "missions/mission_service.h"
#include "platform/off_loop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QScopeGuard>

#include <filesystem>
#include <system_error>

namespace velto::app {

namespace {

enum ExistingFileAnswer { kCancel = 0, kAdd = 1, kOverwrite = 2 };

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // Written beside the target and renamed over it: an interrupted write never leaves a
    // half file under the mission's name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw StateError(QStringLiteral("Cannot write ") + QDir::toNativeSeparators(path) +
                         QStringLiteral(": ") + file.errorString());
}

// The author rewrite of a downloaded KMZ: the line to log, or nothing when the file was
// left as it was.
std::optional<QString> normalizeDownloadedAuthor(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StateError(QStringLiteral("cannot read ") + path);
    const QByteArray bytes = file.readAll();
    file.close();
    if (bytes.isEmpty())
        return std::nullopt;
    const std::optional<QString> author = KmzMissionRewriter::readTemplateAuthor(bytes);
    if (KmzMissionRewriter::authorContainsVelto(author))
        return std::nullopt;
    writeWholeFile(path, KmzMissionRewriter::rewriteTemplateAuthor(bytes));
    return QStringLiteral("Downloaded KMZ author normalized to \"") +
           KmzMissionRewriter::kRewrittenAuthor + QStringLiteral("\" (previous author: ") +
           (author && !author->isEmpty() ? *author : QStringLiteral("missing")) +
           QStringLiteral(").");
}

// Moves the finished download onto its name, replacing what the user chose to overwrite in
// one step: the old file stays until the new one is in place, so a failed move loses
// neither (removing first and then failing to rename left the user with nothing).
void moveIntoPlace(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    if (error)
        throw StateError(QStringLiteral("Cannot move the download to ") +
                         QDir::toNativeSeparators(to) + QStringLiteral(": ") +
                         QString::fromStdString(error.message()));
}

// The local folder may be on a slow or network drive: created off the event loop.
QCoro::Task<void> createDownloadFolder(QString folder)
{
    const std::function<bool()> create = [folder] {
        if (!QDir().mkpath(folder))
            throw StateError(QStringLiteral("Cannot create the folder ") +
                             QDir::toNativeSeparators(folder));
        return true;
    };
    co_await runOffLoop(create);
}

} // namespace

QCoro::Task<std::optional<QString>> TransferController::resolveKmzDownloadPath(QString path)
{
    if (!QFileInfo::exists(path))
        co_return path;
    Prompt prompt;
    prompt.guardKey = QStringLiteral("fileAlreadyExists");
    prompt.title = l10n::tr(QStringLiteral("fileAlreadyExists"));
    prompt.body = l10n::tr(QStringLiteral("fileAlreadyExistsBody"),
                           {{QStringLiteral("file"), QFileInfo(path).fileName()}});
    prompt.icon = PromptIcon::warning;
    PromptButton cancel{l10n::tr(QStringLiteral("cancel"))};
    PromptButton add{l10n::tr(QStringLiteral("add"))};
    PromptButton overwrite{l10n::tr(QStringLiteral("overwrite")), true};
    prompt.buttons = {cancel, add, overwrite};
    const int pressed = co_await m_parts.prompts.ask(std::move(prompt));
    if (pressed == kOverwrite)
        co_return path;
    if (pressed == kAdd)
        co_return firstFreeDownloadPath(path);
    co_return std::nullopt;
}

std::optional<TransferController::DownloadStart> TransferController::downloadStart() const
{
    const std::optional<Device> device = m_parts.devices.selectedDevice();
    const std::optional<QString> folder = m_parts.library.folderPath();
    if (!device || !folder || folder->isEmpty() || m_isDownloadingMission)
        return std::nullopt;
    MissionService *service = nullptr;
    if (!requireService(*device, &service))
        return std::nullopt;
    return DownloadStart{*device, *folder, service};
}

QCoro::Task<void> TransferController::downloadMissionKmz(Mission mission)
{
    QPointer<TransferController> self(this);
    const std::optional<DownloadStart> start = downloadStart();
    if (!start)
        co_return;
    const Device device = start->device;
    const QString folder = start->folder;
    MissionService *service = start->service;
    pauseWaypointTask();
    setDownloading(true);
    log(QStringLiteral("Downloading mission %1 KMZ...").arg(mission.uuid));

    QString partial;
    // Also when the window closes mid-download: the half-pulled copy is not a mission.
    const auto removePartial = qScopeGuard([&partial] {
        if (!partial.isEmpty())
            QFile::remove(partial);
    });
    try {
        co_await createDownloadFolder(folder);
        if (!self)
            co_return;
        const std::optional<QString> target = co_await resolveKmzDownloadPath(
            folder + QLatin1Char('/') + mission.uuid + QStringLiteral(".kmz"));
        if (!self)
            co_return;
        if (!target) {
            log(QStringLiteral("Download cancelled."));
        } else {
            // Pulled beside the target first: a pull cut short must not replace the file
            // the user chose to overwrite.
            partial = *target + QStringLiteral(".download");
            co_await service->downloadMissionKmz(device, partial, mission);
            if (!self)
                co_return;
            try {
                const std::function<std::optional<QString>()> normalize = [path = partial] {
                    return normalizeDownloadedAuthor(path);
                };
                const std::optional<QString> line = co_await runOffLoop(normalize);
                if (self && line)
                    log(*line);
            } catch (const std::exception &error) {
                if (self)
                    log(QStringLiteral("Downloaded KMZ author normalization skipped: ") +
                        errorText(error));
            }
            if (!self)
                co_return;
            moveIntoPlace(partial, *target);
            partial.clear();
            log(QStringLiteral("Download completed: %1 -> %2").arg(mission.kmzPath, *target));
            notify(l10n::tr(QStringLiteral("kmzSavedTo"), {{QStringLiteral("path"), *target}}),
                   true, kSuccessNoticeMs);
            co_await m_parts.library.scanLocalMissions();
        }
    } catch (const std::exception &error) {
        if (self) {
            const QString text = errorText(error);
            log(QStringLiteral("KMZ download error: ") + text);
            notify(l10n::tr(QStringLiteral("downloadFailed"), {{QStringLiteral("error"), text}}),
                   false, kFailureNoticeMs);
        }
    }
    if (!self)
        co_return;
    setDownloading(false);
    resumeWaypointTask();
}

QCoro::Task<void> TransferController::downloadMissionPreview(Mission mission)
{
    QPointer<TransferController> self(this);
    const std::optional<DownloadStart> start = downloadStart();
    if (!start)
        co_return;
    const Device device = start->device;
    const QString folder = start->folder;
    MissionService *service = start->service;
    if (!mission.hasPreview || !mission.previewPath) {
        log(QStringLiteral("Preview not available for mission %1.").arg(mission.uuid));
        co_return;
    }
    pauseWaypointTask();
    setDownloading(true);
    log(QStringLiteral("Downloading preview image for mission %1...").arg(mission.uuid));
    try {
        const std::optional<QByteArray> bytes = co_await service->loadPreviewBytes(device, mission);
        if (!self)
            co_return;
        if (!bytes || bytes->isEmpty())
            throw StateError(QStringLiteral("Preview image not readable from device"));
        co_await createDownloadFolder(folder);
        if (!self)
            co_return;
        const QString target = folder + QLatin1Char('/') + mission.uuid +
                               QStringLiteral("_preview.") + previewFileExtension(*bytes);
        const std::function<bool()> write = [target, content = *bytes] {
            writeWholeFile(target, content);
            return true;
        };
        co_await runOffLoop(write);
        if (!self)
            co_return;
        log(QStringLiteral("Preview download completed: %1 -> %2")
                .arg(*mission.previewPath, target));
        notify(l10n::tr(QStringLiteral("previewSavedTo"), {{QStringLiteral("path"), target}}), true,
               kSuccessNoticeMs);
    } catch (const std::exception &error) {
        if (self) {
            const QString text = errorText(error);
            log(QStringLiteral("Preview download error: ") + text);
            notify(l10n::tr(QStringLiteral("previewDownloadFailed"),
                            {{QStringLiteral("error"), text}}),
                   false, kFailureNoticeMs);
        }
    }
    if (!self)
        co_return;
    setDownloading(false);
    resumeWaypointTask();
}

} // namespace velto::app
