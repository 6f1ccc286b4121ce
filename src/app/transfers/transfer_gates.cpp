#include "app/transfers/transfer_gates.h"

#include "app/service/service_address.h"
#include "app/transfers/transfer_counters.h"
#include "app/user_prompts.h"
#include "core/kmz/kmz_mission_rewriter.h"
#include "l10n/app_localizations.h"
#include "platform/off_loop.h"

#include <QFile>

namespace velto::app {

namespace {

constexpr int kGateDialogWidthPx = 520;
// A KMZ far beyond this is no mission DJI Fly would take; the author read stops there.
constexpr qint64 kMaxInspectedBytes = 64LL * 1024 * 1024;

Prompt gatePrompt(const QString &titleKey, const QString &bodyKey, int countdownSeconds)
{
    Prompt prompt;
    prompt.guardKey = titleKey;
    prompt.title = l10n::tr(titleKey);
    prompt.body = l10n::tr(bodyKey);
    prompt.icon = PromptIcon::warning;
    prompt.widthPx = kGateDialogWidthPx;
    prompt.dismissable = false;
    PromptButton cancel{l10n::tr(QStringLiteral("cancel"))};
    PromptButton proceed{l10n::tr(QStringLiteral("proceedMissionTransfer")), true};
    proceed.countdownSeconds = countdownSeconds;
    proceed.countdownText = l10n::tr(QStringLiteral("proceedMissionTransferCountdown"));
    prompt.buttons = {cancel, proceed};
    return prompt;
}

constexpr int kProceedButton = 1;

} // namespace

TransferGates::TransferGates(UserPrompts &prompts, TransferCounters &counters,
                             TransferGateOptions options)
    : m_prompts(prompts)
    , m_counters(counters)
    , m_options(std::move(options))
{
}

int TransferGates::mandatoryUpdateCountdownSeconds(int mandatoryUpdateTransferCount)
{
    if (mandatoryUpdateTransferCount < 5)
        return 0;
    return qMin(mandatoryUpdateTransferCount - 2, 10);
}

int TransferGates::nonVeltoCountdownSeconds(int nonVeltoTransferCount)
{
    return nonVeltoTransferCount >= 20 ? 3 : 0;
}

QString TransferGates::plannerUrl()
{
    return serviceUrl(QStringLiteral("/planner"));
}

QString TransferGates::defaultDownloadUrl()
{
    return serviceUrl(QStringLiteral("/VeltoLink/download"));
}

void TransferGates::openUrl(const QString &address) const
{
    if (m_options.openExternalUrl && !address.isEmpty())
        m_options.openExternalUrl(address);
}

QCoro::Task<KmzAuthorInspection> TransferGates::inspectKmzAuthor(QString path)
{
    const std::function<KmzAuthorInspection()> work = [path] {
        KmzAuthorInspection inspection;
        try {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return inspection;
            const QByteArray bytes = file.read(kMaxInspectedBytes);
            if (bytes.isEmpty())
                return inspection;
            inspection.author = KmzMissionRewriter::readTemplateAuthor(bytes);
            inspection.containsVelto = KmzMissionRewriter::authorContainsVelto(inspection.author);
        } catch (...) {
            return KmzAuthorInspection{};
        }
        return inspection;
    };
    co_return co_await runOffLoop(work);
}

QCoro::Task<MandatoryUpdateGateResult> TransferGates::ensureMandatoryUpdateTransferAccepted()
{
    const std::optional<UpdateInfo> info =
        m_options.updateInfo ? m_options.updateInfo() : std::nullopt;
    if (!info || !info->updateAvailable || !info->mandatory)
        co_return MandatoryUpdateGateResult{true, false};

    const QString trimmed = info->downloadUrl.trimmed();
    const QString address = trimmed.isEmpty() ? defaultDownloadUrl() : trimmed;
    Prompt prompt =
        gatePrompt(QStringLiteral("updateRecommended"), QStringLiteral("updateRecommendedBody"),
                   mandatoryUpdateCountdownSeconds(m_counters.mandatoryUpdateTransferCount()));
    prompt.linkText = address;
    const TransferGates *self = this;
    prompt.onLink = [self, address] {
        self->openUrl(address);
    };
    const int pressed = co_await m_prompts.ask(std::move(prompt));
    co_return MandatoryUpdateGateResult{pressed == kProceedButton, true};
}

QCoro::Task<AuthorGateResult> TransferGates::ensureVeltoAuthorWarningAccepted(LocalMission mission)
{
    const std::weak_ptr<const bool> alive = m_alive;
    const KmzAuthorInspection inspection = co_await inspectKmzAuthor(mission.path);
    if (alive.expired())
        co_return AuthorGateResult{false, false};
    if (inspection.containsVelto)
        co_return AuthorGateResult{false, true};

    if (m_options.trackUsageEvent) {
        UsageEventOptions options;
        options.result = QStringLiteral("warning_shown");
        const QString author = inspection.author.value_or(QString()).trimmed();
        options.detectedAuthor = author.isEmpty() ? QStringLiteral("missing") : author;
        m_options.trackUsageEvent(QStringLiteral("non_velto_detected"),
                                  QStringLiteral("home_transfer_gate"), options);
    }
    Prompt prompt =
        gatePrompt(QStringLiteral("missionSourceWarning"), QStringLiteral("nonVeltoMissionBody"),
                   nonVeltoCountdownSeconds(m_counters.nonVeltoTransferCount()));
    prompt.linkText = l10n::tr(QStringLiteral("plannerUrlLabel"));
    const TransferGates *self = this;
    prompt.onLink = [self] {
        self->openUrl(plannerUrl());
    };
    const int pressed = co_await m_prompts.ask(std::move(prompt));
    co_return AuthorGateResult{true, pressed == kProceedButton};
}

} // namespace velto::app
