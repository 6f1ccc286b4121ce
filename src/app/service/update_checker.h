#pragma once

#include "app/service/http_exchange.h"
#include "app/service/update_info.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace velto::app {

class UserPrompts;

// Asks the maker's site whether a newer version exists, at start and every six hours, and
// keeps what the home screen's update banner shows. Failures of any kind keep the previous
// state without a word. The closed and acknowledged versions last for this run only.
class UpdateChecker : public QObject {
    Q_OBJECT
public:
    enum class BannerState { none, optional, mandatoryUnacknowledged, mandatoryAcknowledged };
    Q_ENUM(BannerState)

    static constexpr std::chrono::milliseconds kCheckInterval{21'600'000};
    static constexpr qint64 kMaxAnswerBytes = qint64{64} * 1024;

    // `prompts` must outlive the checker.
    explicit UpdateChecker(UserPrompts &prompts, QObject *parent = nullptr);
    ~UpdateChecker() override;

    // The full "<version>+<build>" text; no check runs while it is empty.
    void setAppVersion(const QString &versionText) { m_appVersion = versionText; }
    // Defaults to the maker's update address (empty: no check is sent).
    void setEndpoint(const QString &url) { m_endpoint = url; }
    void setTimeouts(HttpTimeouts timeouts) { m_timeouts = timeouts; }
    void setCheckInterval(std::chrono::milliseconds interval) { m_timer.setInterval(interval); }
    std::chrono::milliseconds checkInterval() const { return m_timer.intervalAsDuration(); }
    // How "Open site" opens the download address (the window passes its safe opener).
    void setUrlOpener(std::function<void(const QString &)> opener)
    {
        m_openUrl = std::move(opener);
    }

    // Checks now and then periodically; stops with the checker.
    void startUpdateChecks();
    bool periodicChecksActive() const { return m_timer.isActive(); }
    // Tear-down of the home screen: no more periodic checks.
    void stopUpdateChecks() { m_timer.stop(); }
    QCoro::Task<void> checkForUpdates();

    BannerState bannerState() const;
    // The answer the banner shows, or nothing.
    std::optional<UpdateInfo> updateInfo() const { return m_updateInfo; }
    // The banner's text for the current state (empty without a banner).
    QString bannerText() const;
    // The running version before "+", or "unknown".
    QString currentVersionLabel() const;
    // True while a mandatory update is shown: transfers are gated then.
    bool mandatoryUpdatePending() const;
    QString closedVersion() const { return m_closedVersion; }
    QString acknowledgedVersion() const { return m_acknowledgedVersion; }

    // The optional banner's close button: hides it for this version during this run.
    void closeBanner();
    // The banner's text was clicked.
    QCoro::Task<void> showUpdateDetails();

signals:
    void bannerChanged();
    // After every check; `applied` is false when the answer was missing or unusable.
    void checkFinished(bool applied);

private:
    void applyAnswer(const UpdateInfo &info);
    void setUpdateInfo(std::optional<UpdateInfo> info);
    QCoro::Task<void> showMandatoryUpdateDialog(UpdateInfo info);

    UserPrompts &m_prompts;
    QString m_appVersion;
    QString m_endpoint;
    HttpTimeouts m_timeouts{std::chrono::milliseconds(5000), std::chrono::milliseconds(10000),
                            std::chrono::milliseconds(10000)};
    std::function<void(const QString &)> m_openUrl;
    QTimer m_timer;
    std::optional<UpdateInfo> m_updateInfo;
    QString m_closedVersion;
    QString m_acknowledgedVersion;
    bool m_mandatoryDialogOpen = false;
};

} // namespace velto::app
