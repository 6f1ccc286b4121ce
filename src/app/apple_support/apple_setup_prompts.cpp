#include "app/apple_support/apple_setup_prompts.h"

#include "app/apple_support/apple_support_texts.h"
#include "app/apple_support/ios_support_guard.h"
#include "app/live_prompt.h"
#include "app/user_prompts.h"
#include "core/errors.h"
#include "l10n/app_localizations.h"
#include "platform/error_hooks.h"

#include <memory>
#include <optional>

namespace velto::app {

namespace {

constexpr int kInstallButton = 1;
constexpr int kSupportMissingWidthPx = 600;
constexpr int kToolsMissingWidthPx = 580;
constexpr int kResultWidthPx = 600;

bool isToolsMissing(const QString &code)
{
    return code == QLatin1String(codes::iosAfcWindowsToolsMissing) ||
           code == QLatin1String(codes::iosAfcSystemToolsMissing);
}

PromptButton filled(const QString &key)
{
    return PromptButton{l10n::tr(key), true};
}

using SetupOutcome = std::shared_ptr<std::optional<AppleSupportSetupResult>>;

// Runs the setup behind the open dialog: its texts follow the progress, its buttons stay
// disabled, and it closes (answering Install) once the setup and the device refresh ended.
QCoro::Task<void> runSetupInDialog(AppleSetupParts parts, std::shared_ptr<LivePrompt> live,
                                   SetupOutcome outcome)
{
    live->setButtonsEnabled(false);
    live->setButtonText(kInstallButton, l10n::tr(QStringLiteral("installing")));
    live->setBody(l10n::tr(QStringLiteral("preparingInstallation")));
    auto installStageReached = std::make_shared<bool>(false);
    const std::weak_ptr<LivePrompt> shown = live;
    const AppleSupportProgressCallback onProgress = [shown, installStageReached](
                                                        const AppleSupportProgress &progress) {
        const std::shared_ptr<LivePrompt> dialog = shown.lock();
        if (!dialog)
            return;
        const AppleSetupDialogText text = appleSetupProgressText(progress, *installStageReached);
        *installStageReached = text.installStageReached;
        dialog->setBody(text.body);
        if (text.installStageReached)
            dialog->setBusyText(l10n::tr(QStringLiteral("installing")));
    };
    const AppleSupportSetupResult result = co_await parts.runSetup(onProgress);
    if (parts.log)
        parts.log(QStringLiteral("Apple support setup result: ") + result.message);
    if (result.state != AppleSupportSetupState::failed && parts.refreshDevices) {
        try {
            co_await parts.refreshDevices();
        } catch (const std::exception &error) {
            if (parts.log)
                parts.log(QStringLiteral("Device refresh after the Apple setup failed: ") +
                          errorText(error));
        }
    }
    *outcome = result;
    live->finish(kInstallButton);
}

} // namespace

QCoro::Task<void> showIosSystemPackagesHint(UserPrompts *prompts)
{
    Prompt prompt;
    prompt.guardKey = iosSupportGuard();
    prompt.title = l10n::tr(QStringLiteral("iphoneSupportRequired"));
    prompt.body = iosSystemPackagesHint();
    prompt.icon = PromptIcon::warning;
    prompt.buttons = {filled(QStringLiteral("close"))};
    co_await prompts->ask(std::move(prompt));
}

QCoro::Task<void> handleAppleSupportProblem(AppleSetupParts parts, QString code)
{
    Prompt prompt;
    prompt.guardKey = iosSupportGuard();
    if (isToolsMissing(code)) {
        prompt.title = l10n::tr(QStringLiteral("iphoneAfcToolsMissing"));
        prompt.body = iosAfcToolsMissingText();
        prompt.icon = PromptIcon::error;
        prompt.widthPx = kToolsMissingWidthPx;
        prompt.buttons = {filled(QStringLiteral("close"))};
        co_await parts.prompts->ask(std::move(prompt));
        co_return;
    }
    prompt.title = l10n::tr(QStringLiteral("iphoneSupportRequired"));
    prompt.body = l10n::tr(QStringLiteral("iosSupportMissingBody"));
    prompt.icon = PromptIcon::warning;
    prompt.widthPx = kSupportMissingWidthPx;
    PromptButton install = filled(QStringLiteral("install"));
    install.keepsOpen = true;
    prompt.buttons = {PromptButton{l10n::tr(QStringLiteral("cancel"))}, install};
    auto live = std::make_shared<LivePrompt>();
    prompt.live = live;
    auto outcome = std::make_shared<std::optional<AppleSupportSetupResult>>();
    const std::weak_ptr<LivePrompt> shown = live;
    QObject::connect(live.get(), &LivePrompt::pressed, live.get(),
                     [parts, shown, outcome](int index) {
                         const std::shared_ptr<LivePrompt> dialog = shown.lock();
                         // Disabled buttons cannot be pressed: one setup per dialog.
                         if (!dialog || index != kInstallButton || !dialog->buttonsEnabled())
                             return;
                         runDetached(runSetupInDialog(parts, dialog, outcome),
                                     QStringLiteral("Apple support setup"));
                     });
    const int answer = co_await parts.prompts->ask(std::move(prompt));
    // Closed any other way (the window went away): no result to show.
    if (answer != kInstallButton || !outcome->has_value())
        co_return;

    const AppleSupportSetupResult result = **outcome;
    Prompt shownResult;
    shownResult.guardKey = iosSupportGuard();
    shownResult.title = appleSetupResultTitle(result);
    shownResult.body = appleSetupResultBody(result);
    shownResult.icon =
        result.state == AppleSupportSetupState::failed ? PromptIcon::error : PromptIcon::success;
    shownResult.widthPx = kResultWidthPx;
    shownResult.buttons = {filled(QStringLiteral("ok"))};
    co_await parts.prompts->ask(std::move(shownResult));
}

} // namespace velto::app
