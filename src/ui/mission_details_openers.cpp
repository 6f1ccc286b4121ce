/*
 * Runs the two ways to open mission details, from a local file and from a device, as coroutines.
 * Each sends a request event, awaits the optional preview and the KMZ bytes, and passes both to
 * parseAndShow, which parses on the thread pool and then waits in showDialog until the dialog is
 * closed. Errors on that path travel as exceptions to the opener, which keeps the exception and
 * reports it after the handler. The registry tracks open dialogs so that the newest can be closed
 * from outside. Service hooks are optional and tested before each call.
 */
#include "ui/mission_details_openers.h"

#include "l10n/app_localizations.h"
#include "ui/dialogs/dialog_await.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <exception>
#include <memory>
#include <stdexcept>

namespace velto {

namespace {

constexpr int kNoteMs = 3000;
// These texts are thrown as exception messages and reach the event, the log and the note
// untranslated.
const QString kUnparsable = QStringLiteral("Unable to parse mission details from KMZ");
const QString kUnreadableDevice = QStringLiteral("Mission KMZ not readable from device");

// Result of the pool thread's work. prepared stays default-constructed when data is absent or has
// no waypoints, so data must be checked first.
struct ParsedMission {
    std::optional<MissionDetailsData> data;
    PreparedMissionMap prepared;
};

ParsedMission parseAndPrepare(QByteArray kmz, std::optional<QByteArray> preview, qreal dpr)
{
    ParsedMission out;
    out.data = KmzMissionDetailsParser::parse(kmz);
    if (out.data && !out.data->waypoints.isEmpty())
        out.prepared = prepareMissionMap(*out.data, preview, dpr);
    return out;
}

// Parsing, sampling and pin rendering on the thread pool.
QCoro::Task<ParsedMission> parseOffThread(QByteArray kmz, std::optional<QByteArray> preview,
                                          qreal dpr)
{
    // The arguments are copied into the task, so the pool thread does not depend on this
    // coroutine's frame.
    QFuture<ParsedMission> future = QtConcurrent::run(parseAndPrepare, kmz, preview, dpr);
    co_return co_await future;
}

QByteArray readLocalFile(const QString &path)
{
    QFile file(path);
    // An unreadable file is not an error at this point: it gives the same empty bytes as an empty
    // file, and the parser's result decides what follows.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QCoro::Task<QByteArray> readLocalFileOffThread(QString path)
{
    QFuture<QByteArray> future = QtConcurrent::run(readLocalFile, path);
    co_return co_await future;
}

qreal pixelRatioOf(const QPointer<QWidget> &widget)
{
    return widget ? widget->devicePixelRatioF() : 1.0;
}

// Shows the dialog and waits for it to close; counts it as open meanwhile.
QCoro::Task<void> showDialog(MissionDetailsServices services, MissionDetailsInput input,
                             PreparedMissionMap prepared)
{
    // The home screen can go away during parsing. Returning normally means that no dialog appears
    // and no failure is reported either.
    if (!services.homeScreen)
        co_return;
    QPointer<MissionDetailsDialogRegistry> dialogs = services.dialogs;
    auto *dialog = new MissionDetailsDialog(std::move(input), services.homeScreen,
                                            std::move(prepared), services.dialogOptions);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (dialogs)
        dialogs->dialogOpened(dialog);
    co_await ui::openAndAwait(dialog);
    if (dialogs)
        dialogs->dialogClosed(dialog);
}

// What both openers do once the bytes are in hand; raises when they hold no mission.
QCoro::Task<void> parseAndShow(MissionDetailsServices services, QByteArray kmz,
                               std::optional<QByteArray> preview, QString title, QString modified,
                               QString path)
{
    // The pixel ratio is read here, before the work moves to the pool, because widgets may only be
    // used on the GUI thread.
    ParsedMission parsed = co_await parseOffThread(kmz, preview, pixelRatioOf(services.homeScreen));
    if (!parsed.data || parsed.data->waypoints.isEmpty())
        throw std::runtime_error(kUnparsable.toStdString());
    MissionDetailsInput input{std::move(preview), std::move(title), std::move(modified),
                              std::move(path), *parsed.data};
    co_await showDialog(services, std::move(input), std::move(parsed.prepared));
}

void reportFailure(const MissionDetailsServices &services, MissionDetailsEvent event,
                   const QString &logPrefix)
{
    if (services.sendEvent)
        services.sendEvent(event);
    if (services.log)
        services.log(logPrefix + event.error);
    if (services.showNote)
        services.showNote(l10n::tr(QStringLiteral("unableOpenMissionDetails"),
                                   {{QStringLiteral("error"), event.error}}),
                          kNoteMs);
}

// Rethrows the stored exception to reach its type. The messages thrown here were encoded with
// toStdString, which writes UTF-8, so fromUtf8 restores them. The pointer must not be null, and
// both openers return beforehand when there is no failure.
QString errorTextOf(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

QString formatted(const MissionDetailsServices &services, const QDateTime &time)
{
    return services.formatDateTimeExact ? services.formatDateTimeExact(time)
                                        : time.toString(Qt::ISODate);
}

} // namespace

void MissionDetailsDialogRegistry::dialogOpened(QDialog *dialog)
{
    m_dialogs.append(dialog);
    ++m_openCount;
    emit openCountChanged(m_openCount);
}

void MissionDetailsDialogRegistry::dialogClosed(QDialog *dialog)
{
    m_dialogs.removeAll(dialog);
    // Entries turn null when their dialog is destroyed, so leftovers are swept out along with the
    // closed one.
    m_dialogs.removeAll(nullptr);
    m_openCount = std::max(0, m_openCount - 1);
    emit openCountChanged(m_openCount);
}

bool MissionDetailsDialogRegistry::closeTopMissionDetailsDialogIfOpen()
{
    m_dialogs.removeAll(nullptr);
    // After the sweep the list can be empty while the count is still above 0, namely when a dialog
    // was destroyed before dialogClosed ran; last() needs at least one entry.
    if (m_openCount <= 0 || m_dialogs.isEmpty())
        return false;
    m_dialogs.last()->reject();
    return true;
}

QCoro::Task<void> showLocalMissionDetails(MissionDetailsServices services, LocalMissionRef mission,
                                          BytesLoader loadPreview)
{
    // The braces fill the fields in declaration order: name, source, result, error, stackTrace,
    // device, extra.
    if (services.sendEvent)
        services.sendEvent({QStringLiteral("mission_details_requested"),
                            QStringLiteral("local_missions"),
                            QStringLiteral("local"),
                            {},
                            {},
                            std::nullopt,
                            {}});
    std::exception_ptr failure;
    try {
        // A missing preview is passed on as nullopt, but a loader that throws ends the whole
        // attempt, since it runs inside the same try block.
        std::optional<QByteArray> preview;
        if (loadPreview)
            preview = co_await loadPreview();
        const QByteArray kmz = co_await readLocalFileOffThread(mission.filePath);
        co_await parseAndShow(services, kmz, preview, mission.fileName,
                              formatted(services, mission.modified), mission.filePath);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    MissionDetailsEvent event{QStringLiteral("mission_details_fail"),
                              QStringLiteral("local_missions"),
                              QStringLiteral("exception"),
                              errorTextOf(failure),
                              {},
                              std::nullopt,
                              {{QStringLiteral("mission_name"), mission.fileName},
                               {QStringLiteral("mission_path"), mission.filePath}}};
    reportFailure(services, std::move(event), QStringLiteral("Local mission details error: "));
}

QCoro::Task<void> showDeviceMissionDetails(MissionDetailsServices services,
                                           std::optional<Device> device, Mission mission,
                                           BytesLoader loadPreview, BytesLoader loadKmzBytes)
{
    if (!device)
        co_return;
    if (services.sendEvent)
        services.sendEvent({QStringLiteral("mission_details_requested"),
                            QStringLiteral("device_missions"),
                            connectionTypeName(device->connectionType),
                            {},
                            {},
                            device,
                            {}});
    // Tested after the request event, so the request is recorded even when no loader exists.
    if (!loadKmzBytes) {
        if (services.log)
            services.log(QStringLiteral("Mission service not configured for ") +
                         connectionTypeLabel(device->connectionType) + QStringLiteral("."));
        co_return;
    }
    std::exception_ptr failure;
    try {
        std::optional<QByteArray> preview;
        if (loadPreview)
            preview = co_await loadPreview();
        const std::optional<QByteArray> kmz = co_await loadKmzBytes();
        // No value and empty bytes are treated alike and stop here with their own message, whereas
        // the local opener leaves empty bytes to the parser.
        if (!kmz || kmz->isEmpty())
            throw std::runtime_error(kUnreadableDevice.toStdString());
        co_await parseAndShow(services, *kmz, preview, mission.uuid,
                              formatted(services, mission.modifiedAt), mission.kmzPath);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    MissionDetailsEvent event{QStringLiteral("mission_details_fail"),
                              QStringLiteral("device_missions"),
                              QStringLiteral("exception"),
                              errorTextOf(failure),
                              {},
                              device,
                              {{QStringLiteral("mission_uuid"), mission.uuid},
                               {QStringLiteral("mission_path"), mission.kmzPath}}};
    reportFailure(services, std::move(event), QStringLiteral("Mission details error: "));
}

} // namespace velto
