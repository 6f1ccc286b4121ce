#include "app/route_import/route_import_controller.h"

#include "core/errors.h"
#include "core/kmz/kmz_mission_details_parser.h"
#include "l10n/app_localizations.h"
#include "missions/route_import.h"
#include "platform/error_hooks.h"
#include "platform/off_loop.h"

#include <QPointer>

namespace velto::app {

namespace {

QString noteText(const convert::RouteNote &note)
{
    return l10n::tr(note.key, note.params);
}

} // namespace

RouteImportController::RouteImportController(QString sourcePath, qreal devicePixelRatio,
                                             QObject *parent)
    : QObject(parent)
    , m_sourcePath(std::move(sourcePath))
    , m_devicePixelRatio(devicePixelRatio)
{
}

RouteImportController::~RouteImportController() = default;

void RouteImportController::setOptions(const convert::ConversionOptions &options)
{
    m_options = options;
    if (m_converting) {
        m_pending = true;
        return;
    }
    runDetached(convertUntilCurrent(), QStringLiteral("route conversion"));
}

QCoro::Task<void> RouteImportController::convertUntilCurrent()
{
    QPointer<RouteImportController> self(this);
    m_converting = true;
    emit resultChanged();
    do {
        m_pending = false;
        const convert::ConversionOutcome outcome =
            co_await importRouteFile(m_sourcePath, m_options);
        if (!self)
            co_return;
        if (m_pending)
            continue; // the options changed meanwhile: this result is already stale
        std::optional<PreparedMissionMap> map;
        if (outcome.route) {
            const QByteArray kmz = outcome.route->kmz;
            const qreal ratio = m_devicePixelRatio;
            std::function<std::optional<PreparedMissionMap>()> prepare =
                [kmz, ratio]() -> std::optional<PreparedMissionMap> {
                const std::optional<MissionDetailsData> data = KmzMissionDetailsParser::parse(kmz);
                if (!data)
                    return std::nullopt;
                return prepareMissionMap(*data, std::nullopt, ratio);
            };
            map = co_await runOffLoop(std::move(prepare));
            if (!self)
                co_return;
            if (m_pending)
                continue;
        }
        m_route = outcome.route;
        m_failure = outcome.failure;
        m_map = std::move(map);
    } while (m_pending);
    m_converting = false;
    emit resultChanged();
}

QString RouteImportController::summaryText() const
{
    if (!m_route)
        return QString();
    return l10n::tr(QStringLiteral("importRouteSummary"),
                    {{QStringLiteral("count"), QString::number(m_route->waypoints.size())},
                     {QStringLiteral("source"), QString::number(m_route->sourcePoints)}});
}

QStringList RouteImportController::noteTexts() const
{
    QStringList texts;
    if (m_route) {
        for (const convert::RouteNote &note : m_route->notes)
            texts << noteText(note);
    }
    return texts;
}

QString RouteImportController::failureText() const
{
    return m_failure ? noteText(*m_failure) : QString();
}

QCoro::Task<QString> RouteImportController::saveInto(QString folder)
{
    if (!m_route)
        throw StateError(failureText());
    co_return co_await saveImportedMission(folder, m_sourcePath, m_route->kmz);
}

} // namespace velto::app
