/*
 * Chooses and shows the warning dialog for an MTP device that cannot be read. A click on the
 * indicator re-judges the selected device, reads the selection again and opens the dialog matching
 * its verdict; the automatic hint skips the verdict and goes straight to the USB mode dialog. Both
 * paths end in showDialog, where a flag stops the same dialog from opening twice. Selection and
 * verdicts come through callbacks that start empty, so they are tested before use.
 */
#include "app/devices/mtp_diagnostics.h"

#include "app/devices/device_naming.h"
#include "app/user_prompts.h"
#include "l10n/app_localizations.h"
#include "platform/error_hooks.h"
#include "platform/startup_diagnostics.h"

#include <QPointer>

namespace velto::app {

namespace {

const QString kUsbModeGuard = QStringLiteral("mtpUsbMode");
const QString kReadabilityGuard = QStringLiteral("mtpReadability");

bool isMtp(const Device &device)
{
    return device.connectionType == ConnectionType::mtp;
}

} // namespace

MtpDiagnostics::MtpDiagnostics(UserPrompts &prompts, QObject *parent)
    : QObject(parent)
    , m_prompts(prompts)
    , m_log([](const QString &line) { diagLog(QStringLiteral("[UI] ") + line); })
{
}

bool MtpDiagnostics::isLikelyAndroidGenericMtp(const Device &device)
{
    if (!isMtp(device))
        return false;
    const QString name = removeGenericTag(device.name).toLower();
    return name.contains(QLatin1String("android")) || name.contains(QLatin1String("samsung_")) ||
           name.contains(QLatin1String("(adb match)"));
}

MtpDiagnostics::Dialog MtpDiagnostics::dialogFor(MtpUsbReadabilityIssue issue, const Device &device)
{
    switch (issue) {
    case MtpUsbReadabilityIssue::none:
        return Dialog::none;
    case MtpUsbReadabilityIssue::djiRcUnsupported:
        return Dialog::djiRc;
    // This verdict alone leaves the switch, because the device's name decides between the two
    // remaining dialogs.
    case MtpUsbReadabilityIssue::likelyNotFileTransfer:
        break;
    }
    if (device.name.contains(QLatin1String("(generic)")) || isLikelyAndroidGenericMtp(device))
        return Dialog::usbMode;
    return Dialog::unreadable;
}

void MtpDiagnostics::refreshLiveMtpReadabilityStateFor(const Device &device)
{
    if (!isMtp(device) || !m_verdictFor)
        return;
    const MtpUsbReadabilityIssue current = m_verdictFor(device);
    if (current == MtpUsbReadabilityIssue::none ||
        current == MtpUsbReadabilityIssue::djiRcUnsupported)
        return;
    // The new verdict rests on the name alone; the device itself is not opened here.
    const MtpUsbReadabilityIssue verdict = isExactDjiRcMtp(device)
                                               ? MtpUsbReadabilityIssue::djiRcUnsupported
                                               : MtpUsbReadabilityIssue::likelyNotFileTransfer;
    if (m_storeVerdict)
        m_storeVerdict(device, verdict);
}

QCoro::Task<void> MtpDiagnostics::showSelectedMtpReadabilityInfo()
{
    const std::optional<Device> selected = m_selectedDevice ? m_selectedDevice() : std::nullopt;
    if (!selected)
        co_return;
    refreshLiveMtpReadabilityStateFor(*selected);
    // The selection may have been relabelled meanwhile: show the current record.
    const std::optional<Device> current = m_selectedDevice();
    // If the selection has moved to another device by now, no dialog is shown.
    if (current && sameDevice(*current, *selected))
        co_await showMtpReadabilityWarningForDevice(*current);
}

// Taken by value so that the coroutine owns its copy across the awaits; a reference could outlive
// the caller's device.
QCoro::Task<void> MtpDiagnostics::showMtpReadabilityWarningForDevice(Device device)
{
    const MtpUsbReadabilityIssue issue =
        m_verdictFor ? m_verdictFor(device) : MtpUsbReadabilityIssue::none;
    switch (dialogFor(issue, device)) {
    case Dialog::none:
        break;
    case Dialog::usbMode:
        co_await showMtpModeHintDialog();
        break;
    case Dialog::unreadable:
        co_await showMtpUnreadableHintDialog();
        break;
    case Dialog::djiRc:
        co_await showDjiRcMtpUnsupportedDialog();
        break;
    }
}

void MtpDiagnostics::maybeShowMtpModeHint()
{
    if (m_modeHintGiven)
        return;
    // Set before the dialog starts and not reset in this class, so later calls return at once,
    // even if showDialog found its flag raised and showed nothing.
    m_modeHintGiven = true;
    m_log(QStringLiteral("MTP device is visible as generic and missions are not readable: phone "
                         "may be in Photo transfer (PTP) mode."));
    // This method is not a coroutine and cannot await the task, so the dialog runs on its own.
    runDetached(showMtpModeHintDialog(), QStringLiteral("USB mode hint"));
}

QCoro::Task<void> MtpDiagnostics::showMtpModeHintDialog()
{
    // This flag differs from the one shared by the next two dialogs, so neither group blocks the
    // other through it.
    return showDialog(&MtpDiagnostics::m_usbModeDialogOpen, kUsbModeGuard,
                      QStringLiteral("usbModeCheck"), QStringLiteral("mtpModeHintBody"));
}

QCoro::Task<void> MtpDiagnostics::showMtpUnreadableHintDialog()
{
    return showDialog(&MtpDiagnostics::m_readabilityDialogOpen, kReadabilityGuard,
                      QStringLiteral("mtpNotReadableTitle"),
                      QStringLiteral("mtpUnreadableHintBody"));
}

QCoro::Task<void> MtpDiagnostics::showDjiRcMtpUnsupportedDialog()
{
    return showDialog(&MtpDiagnostics::m_readabilityDialogOpen, kReadabilityGuard,
                      QStringLiteral("djiRcNotSupported"), QStringLiteral("djiRcUnsupportedBody"));
}

// The guard is a pointer to a member, which lets one body serve both flags.
QCoro::Task<void> MtpDiagnostics::showDialog(bool MtpDiagnostics::*guard, QString guardKey,
                                             QString titleKey, QString bodyKey)
{
    if (this->*guard)
        co_return;
    // Raised before the await, because another request can arrive while the dialog is open and
    // would otherwise pass the check above.
    this->*guard = true;
    Prompt prompt;
    prompt.guardKey = guardKey;
    prompt.title = l10n::tr(titleKey);
    prompt.body = l10n::tr(bodyKey);
    prompt.icon = PromptIcon::warning;
    prompt.widthPx = kDialogWidthPx;
    prompt.buttons = {PromptButton{l10n::tr(QStringLiteral("close")), true}};
    // The object may be destroyed while the dialog is open. QPointer then turns null, and the flag
    // is left alone instead of being written through a dangling `this`.
    QPointer<MtpDiagnostics> self(this);
    co_await m_prompts.ask(prompt);
    if (self)
        this->*guard = false;
}

} // namespace velto::app
