#pragma once

#include "app/service/http_exchange.h"
#include "app/service/usage_event.h"
#include "core/device.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace velto::app {

// The optional parts of an event, as the window knows them.
struct UsageEventOptions {
    QString result;
    std::optional<qint64> durationMs;
    QString detectedAuthor;
    // Without one the selected device (if any) is reported.
    std::optional<Device> device;
    std::exception_ptr error;
    QString stackTrace;
    QJsonObject extra;
};

// Whether the user lets usage statistics leave the machine: "usage_statistics.txt" in
// `folder` ("on"/"true"/"1" or "off"/"false"/"0"); missing or unreadable means on.
bool usageStatisticsEnabledInFolder(const QString &folder);
// The DO_NOT_TRACK convention: set to 1 (or true/yes) means no statistics.
bool doNotTrackRequested();

// Reports usage events to the maker's site, fire-and-forget: one POST per event with its
// own connection, tight time-outs, no retry, every failure silent. Events are only sent
// once the application version is known, while statistics are allowed, without
// DO_NOT_TRACK, and when a site address is configured.
class UsageEvents : public QObject {
    Q_OBJECT
public:
    enum class Outcome { skipped, delivered, failed };
    Q_ENUM(Outcome)

    explicit UsageEvents(QObject *parent = nullptr);

    // The full "<version>+<build>" text; empty while unknown.
    void setAppVersion(const QString &versionText) { m_appVersion = versionText; }
    QString appVersion() const { return m_appVersion; }
    // "smart" or "nerd"; read when an event is built.
    void setUiModeProvider(std::function<QString()> provider) { m_uiMode = std::move(provider); }
    void setSelectedDeviceProvider(std::function<std::optional<Device>()> provider)
    {
        m_selectedDevice = std::move(provider);
    }
    // Defaults to the settings file in the application-support folder.
    void setStatisticsEnabledPredicate(std::function<bool()> predicate)
    {
        m_statisticsEnabled = std::move(predicate);
    }
    // Defaults to the maker's statistics address (empty: nothing is sent).
    void setEndpoint(const QString &url) { m_endpoint = url; }
    void setTimeouts(HttpTimeouts timeouts) { m_timeouts = timeouts; }

    // Builds the event and sends it without waiting; never throws.
    void trackUsageEvent(const QString &event, const QString &screen,
                         UsageEventOptions options = {});

    // The event as it would be sent now (for inspection and tests).
    UsageEvent buildEvent(const QString &event, const QString &screen,
                          const UsageEventOptions &options) const;

signals:
    // Every tracked event ends here exactly once.
    void eventSettled(const QString &event, velto::app::UsageEvents::Outcome outcome);

private:
    bool mayLeaveMachine() const;

    QString m_appVersion;
    std::function<QString()> m_uiMode;
    std::function<std::optional<Device>()> m_selectedDevice;
    std::function<bool()> m_statisticsEnabled;
    QString m_endpoint;
    HttpTimeouts m_timeouts;
};

} // namespace velto::app
