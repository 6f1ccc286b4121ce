#include "app/service/usage_events.h"

#include "app/service/service_address.h"
#include "platform/app_paths.h"
#include "platform/error_hooks.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSysInfo>

#include <memory>

namespace velto::app {

namespace {

constexpr qint64 kDiscardedAnswerLimit = qint64{64} * 1024;

QCoro::Task<void> sendEvent(QPointer<UsageEvents> owner, QString event, QString url,
                            QByteArray json, HttpTimeouts timeouts)
{
    // One client per event, dropped afterwards: its connection never outlives the event.
    auto manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/json; charset=utf-8"));
    request.setRawHeader("accept", "application/json");
    request.setRawHeader("Connection", "close");
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    const HttpAnswer answer = co_await runHttpExchange(
        manager.get(), request, QByteArrayLiteral("POST"), json, timeouts, kDiscardedAnswerLimit);
    if (owner)
        emit owner->eventSettled(event, answer.completed ? UsageEvents::Outcome::delivered
                                                         : UsageEvents::Outcome::failed);
}

QString systemLanguageTag()
{
    return QLocale::system().name().replace(QLatin1Char('_'), QLatin1Char('-'));
}

} // namespace

bool usageStatisticsEnabledInFolder(const QString &folder)
{
    if (folder.isEmpty())
        return true;
    QFile file(QDir(folder).filePath(QStringLiteral("usage_statistics.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QString value = QString::fromUtf8(file.read(64)).trimmed().toLower();
    return !(value == QLatin1String("off") || value == QLatin1String("false") ||
             value == QLatin1String("0"));
}

bool doNotTrackRequested()
{
    const QString value = qEnvironmentVariable("DO_NOT_TRACK").trimmed().toLower();
    return value == QLatin1String("1") || value == QLatin1String("true") ||
           value == QLatin1String("yes");
}

UsageEvents::UsageEvents(QObject *parent)
    : QObject(parent)
    , m_statisticsEnabled([] { return usageStatisticsEnabledInFolder(appSupportFolder()); })
    , m_endpoint(serviceUrl(QString::fromLatin1(kUsageEventsPath)))
{
    logMissingServiceAddressOnce();
}

bool UsageEvents::mayLeaveMachine() const
{
    if (m_appVersion.isEmpty() || m_endpoint.isEmpty() || doNotTrackRequested())
        return false;
    try {
        return !m_statisticsEnabled || m_statisticsEnabled();
    } catch (...) {
        return false;
    }
}

UsageEvent UsageEvents::buildEvent(const QString &event, const QString &screen,
                                   const UsageEventOptions &options) const
{
    UsageEvent built;
    built.event = event;
    built.appVersionText = m_appVersion;
    built.platform = hostPlatformName();
    built.osVersion = QSysInfo::prettyProductName();
    built.lang = systemLanguageTag();
    built.screen = screen;
    built.timeUtc = QDateTime::currentDateTimeUtc();
    built.uiMode = m_uiMode ? m_uiMode() : QString();
    built.result = options.result;
    built.detectedAuthor = options.detectedAuthor;
    built.durationMs = options.durationMs;
    if (options.error)
        built.error = buildAnalyticsErrorInfo(options.error, options.stackTrace);
    built.device = options.device;
    if (!built.device && m_selectedDevice)
        built.device = m_selectedDevice();
    built.extra = options.extra;
    return built;
}

void UsageEvents::trackUsageEvent(const QString &event, const QString &screen,
                                  UsageEventOptions options)
{
    QByteArray json;
    try {
        if (!mayLeaveMachine()) {
            emit eventSettled(event, Outcome::skipped);
            return;
        }
        json = usageEventJson(buildEvent(event, screen, options));
    } catch (...) {
        emit eventSettled(event, Outcome::failed);
        return;
    }
    runDetached(sendEvent(QPointer<UsageEvents>(this), event, m_endpoint, json, m_timeouts),
                QStringLiteral("usage event"));
}

} // namespace velto::app
