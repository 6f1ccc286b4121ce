#include "app/details/mission_details_opener.h"

#include "app/device_missions/device_missions_controller.h"
#include "app/home/log_console.h"
#include "app/library/local_mission_scan.h"
#include "app/library/local_preview_store.h"
#include "app/mission_lists/mission_dates.h"
#include "app/service/usage_events.h"
#include "app/user_prompts.h"
#include "l10n/app_localizations.h"
#include "missions/mission_service.h"
#include "platform/off_loop.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

namespace velto {

namespace {

constexpr int kNoteMs = 3000;
const QString kUnparsable = QStringLiteral("Unable to parse mission details from KMZ");
const QString kUnreadableDevice = QStringLiteral("Mission KMZ not readable from device");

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

qreal pixelRatioOf(const MissionDetailsServices &services)
{
    return services.devicePixelRatio ? services.devicePixelRatio() : 1.0;
}

// What both openers do once the bytes are in hand; raises when they hold no mission.
QCoro::Task<void> parseAndShow(MissionDetailsServices services, QByteArray kmz,
                               std::optional<QByteArray> preview, QString title, QString modified,
                               QString path)
{
    // Parsing, sampling and pin rendering on the thread pool.
    const std::function<ParsedMission()> parse = [kmz, preview, dpr = pixelRatioOf(services)] {
        return parseAndPrepare(kmz, preview, dpr);
    };
    ParsedMission parsed = co_await runOffLoop(parse);
    if (!parsed.data || parsed.data->waypoints.isEmpty())
        throw std::runtime_error(kUnparsable.toStdString());
    if (!services.present)
        co_return;
    MissionDetailsInput input{std::move(preview), std::move(title), std::move(modified),
                              std::move(path), *parsed.data};
    co_await services.present(std::move(input), std::move(parsed.prepared));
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

QCoro::Task<std::optional<QByteArray>> kmzBytesOf(MissionService *service, Device device,
                                                  Mission mission)
{
    std::optional<QByteArray> bytes = co_await service->loadMissionKmzBytes(device, mission);
    co_return bytes;
}

} // namespace

MissionDetailsServices missionDetailsServicesOver(app::UsageEvents &usage, app::LogConsole &console,
                                                  app::UserPrompts &prompts)
{
    MissionDetailsServices services;
    services.sendEvent = [&usage](const MissionDetailsEvent &event) {
        app::UsageEventOptions options;
        options.result = event.result;
        options.device = event.device;
        options.stackTrace = event.stackTrace;
        if (event.failure)
            options.error = event.failure;
        else if (!event.error.isEmpty())
            options.error = std::make_exception_ptr(std::runtime_error(event.error.toStdString()));
        for (const auto &[key, value] : event.extra)
            options.extra.insert(key, value);
        usage.trackUsageEvent(event.name, event.source, std::move(options));
    };
    services.log = [&console](const QString &line) {
        console.log(line);
    };
    services.showNote = [&prompts](const QString &text, int milliseconds) {
        prompts.notify(text, app::NoticeKind::error, milliseconds);
    };
    services.formatDateTimeExact = [](const QDateTime &time) {
        return app::formatDateTimeExact(time);
    };
    return services;
}

QCoro::Task<void> openLocalMissionDetails(MissionDetailsServices services, LocalMissionRef mission,
                                          BytesLoader loadPreview)
{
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
        std::optional<QByteArray> preview;
        if (loadPreview)
            preview = co_await loadPreview();
        // An unreadable file reads as nothing, which then does not parse.
        const std::function<QByteArray()> read = [path = mission.filePath] {
            return app::readWholeFile(path).value_or(QByteArray());
        };
        const QByteArray kmz = co_await runOffLoop(read);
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
                               {QStringLiteral("mission_path"), mission.filePath}},
                              failure};
    reportFailure(services, std::move(event), QStringLiteral("Local mission details error: "));
}

QCoro::Task<void> openDeviceMissionDetails(MissionDetailsServices services,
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
                               {QStringLiteral("mission_path"), mission.kmzPath}},
                              failure};
    reportFailure(services, std::move(event), QStringLiteral("Mission details error: "));
}

BytesLoader localPreviewLoader(QPointer<app::LocalPreviewStore> store, app::LocalMission mission)
{
    return [store = std::move(store), mission = std::move(mission)] {
        return app::localPreviewOrNothing(store, mission);
    };
}

BytesLoader devicePreviewLoader(QPointer<app::DeviceMissionsController> controller, Mission mission)
{
    return [controller = std::move(controller), mission = std::move(mission)] {
        return app::devicePreviewOrNothing(controller, mission);
    };
}

BytesLoader deviceKmzLoader(MissionService *service, Device device, Mission mission)
{
    return [service, device = std::move(device), mission = std::move(mission)] {
        return kmzBytesOf(service, device, mission);
    };
}

} // namespace velto
