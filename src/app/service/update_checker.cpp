#include "app/service/update_checker.h"

#include "app/service/service_address.h"
#include "app/user_prompts.h"
#include "l10n/app_localizations.h"
#include "platform/error_hooks.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace velto::app {

namespace {

QByteArray queryItem(const char *name, const QString &value)
{
    // Percent-encode everything a server could misread, "+" above all (PHP reads a blank).
    return QByteArray(name) + '=' + QUrl::toPercentEncoding(value);
}

} // namespace

UpdateChecker::UpdateChecker(UserPrompts &prompts, QObject *parent)
    : QObject(parent)
    , m_prompts(prompts)
    , m_endpoint(serviceUrl(QString::fromLatin1(kUpdateCheckPath)))
{
    logMissingServiceAddressOnce();
    m_timer.setInterval(kCheckInterval);
    connect(&m_timer, &QTimer::timeout, this,
            [this] { runDetached(checkForUpdates(), QStringLiteral("update check")); });
}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::startUpdateChecks()
{
    m_timer.start();
    runDetached(checkForUpdates(), QStringLiteral("update check"));
}

QCoro::Task<void> UpdateChecker::checkForUpdates()
{
    if (m_appVersion.isEmpty() || m_endpoint.isEmpty()) {
        emit checkFinished(false);
        co_return;
    }
    const QString platform = hostPlatformName();
    QUrl url(m_endpoint);
    const QByteArray query =
        queryItem("app", QStringLiteral("VeltoLink")) + '&' + queryItem("platform", platform) +
        '&' + queryItem("platform_key", platform) + '&' + queryItem("version", m_appVersion);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    QNetworkRequest request(url);
    request.setRawHeader("accept", "application/json");

    // The client belongs to this check alone, so the checker may go away while it waits.
    auto network = std::make_unique<QNetworkAccessManager>();
    QPointer<UpdateChecker> self(this);
    const HttpAnswer answer = co_await runHttpExchange(
        network.get(), request, QByteArrayLiteral("GET"), {}, m_timeouts, kMaxAnswerBytes);
    if (!self)
        co_return;
    const std::optional<UpdateInfo> info =
        answer.isSuccess() ? parseUpdateInfo(answer.body) : std::nullopt;
    if (info)
        applyAnswer(*info);
    emit checkFinished(info.has_value());
}

void UpdateChecker::applyAnswer(const UpdateInfo &info)
{
    const bool closedByUser = !info.mandatory && info.latestVersion == m_closedVersion;
    setUpdateInfo(info.updateAvailable && !closedByUser ? std::optional(info) : std::nullopt);
    if (info.updateAvailable && info.mandatory && info.latestVersion != m_acknowledgedVersion &&
        !m_mandatoryDialogOpen)
        runDetached(showMandatoryUpdateDialog(info), QStringLiteral("mandatory update dialog"));
}

void UpdateChecker::setUpdateInfo(std::optional<UpdateInfo> info)
{
    if (info == m_updateInfo)
        return;
    m_updateInfo = std::move(info);
    emit bannerChanged();
}

UpdateChecker::BannerState UpdateChecker::bannerState() const
{
    if (!m_updateInfo)
        return BannerState::none;
    if (!m_updateInfo->mandatory)
        return BannerState::optional;
    return m_updateInfo->latestVersion == m_acknowledgedVersion
               ? BannerState::mandatoryAcknowledged
               : BannerState::mandatoryUnacknowledged;
}

QString UpdateChecker::currentVersionLabel() const
{
    if (m_appVersion.isEmpty())
        return QStringLiteral("unknown");
    return m_appVersion.section(QLatin1Char('+'), 0, 0);
}

QString UpdateChecker::bannerText() const
{
    switch (bannerState()) {
    case BannerState::none:
        return {};
    case BannerState::optional:
        return l10n::tr(QStringLiteral("updateBannerOptional"),
                        {{QStringLiteral("version"), m_updateInfo->latestVersion}});
    case BannerState::mandatoryUnacknowledged:
    case BannerState::mandatoryAcknowledged:
        break;
    }
    return l10n::tr(QStringLiteral("mandatoryUpdateBanner"),
                    {{QStringLiteral("currentVersion"), currentVersionLabel()},
                     {QStringLiteral("version"), m_updateInfo->latestVersion}});
}

bool UpdateChecker::mandatoryUpdatePending() const
{
    return m_updateInfo && m_updateInfo->mandatory;
}

void UpdateChecker::closeBanner()
{
    if (!m_updateInfo || m_updateInfo->mandatory)
        return;
    m_closedVersion = m_updateInfo->latestVersion;
    setUpdateInfo(std::nullopt);
}

QCoro::Task<void> UpdateChecker::showUpdateDetails()
{
    if (!m_updateInfo)
        co_return;
    const UpdateInfo info = *m_updateInfo;
    Prompt prompt;
    prompt.guardKey = QStringLiteral("updateDetails");
    prompt.title =
        info.title.isEmpty() ? l10n::tr(QStringLiteral("updateAvailableTitle")) : info.title;
    prompt.body =
        (info.message.isEmpty() ? l10n::tr(QStringLiteral("updateAvailableBody")) : info.message) +
        QStringLiteral("\n\n") +
        l10n::tr(QStringLiteral("latestVersion"), {{QStringLiteral("value"), info.latestVersion}}) +
        QLatin1Char('\n') +
        l10n::tr(QStringLiteral("downloadLabel"), {{QStringLiteral("value"), info.downloadUrl}});
    PromptButton close{l10n::tr(QStringLiteral("close"))};
    PromptButton openSite{l10n::tr(QStringLiteral("openSite")), true};
    prompt.buttons = {close, openSite};

    QPointer<UpdateChecker> self(this);
    const int pressed = co_await m_prompts.ask(prompt);
    if (self && pressed == 1 && m_openUrl && !info.downloadUrl.isEmpty())
        m_openUrl(info.downloadUrl);
}

QCoro::Task<void> UpdateChecker::showMandatoryUpdateDialog(UpdateInfo info)
{
    // One at a time: a newer version's dialog waits for the next check.
    m_mandatoryDialogOpen = true;
    Prompt prompt;
    prompt.guardKey = QStringLiteral("mandatoryUpdate");
    prompt.title = l10n::tr(QStringLiteral("mandatoryUpdateAvailable"));
    prompt.body =
        l10n::tr(QStringLiteral("mandatoryUpdateBody")) + QStringLiteral("\n\n") +
        l10n::tr(QStringLiteral("latestVersion"), {{QStringLiteral("value"), info.latestVersion}});
    prompt.icon = PromptIcon::warning;
    prompt.dismissable = false;
    prompt.buttons = {PromptButton{l10n::tr(QStringLiteral("ok")), true}};

    QPointer<UpdateChecker> self(this);
    co_await m_prompts.ask(prompt);
    if (!self)
        co_return;
    m_mandatoryDialogOpen = false;
    // The dialog cannot be dismissed: however it ended, the user has seen it.
    m_acknowledgedVersion = info.latestVersion;
    emit bannerChanged();
}

} // namespace velto::app
