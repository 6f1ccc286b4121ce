#include "app/apple_support/apple_setup_prompts.h"

#include "app/apple_support/apple_support_manager.h"
#include "app/apple_support/apple_support_texts.h"
#include "app/user_prompts.h"
#include "core/errors.h"
#include "l10n/app_localizations.h"

#include <memory>

namespace velto::app {

namespace {

constexpr int kProgressNoticeMs = 4000;

bool isToolsMissing(const QString &code)
{
    return code == QLatin1String(codes::iosAfcWindowsToolsMissing) ||
           code == QLatin1String(codes::iosAfcSystemToolsMissing);
}

// The same guards as the device list's plain notices: one of each kind at a time.
QString guardFor(const QString &code)
{
    return isToolsMissing(code) ? QStringLiteral("iosAfcToolsMissing")
                                : QStringLiteral("appleSupportMissing");
}

app::PromptButton closeButton()
{
    return app::PromptButton{l10n::tr(QStringLiteral("close")), true};
}

} // namespace

QCoro::Task<void> showIosSystemPackagesHint(app::UserPrompts *prompts, QString code)
{
    app::Prompt prompt;
    prompt.guardKey = guardFor(code);
    prompt.title = l10n::tr(QStringLiteral("iphoneSupportRequired"));
    prompt.body = app::iosSystemPackagesHint();
    prompt.icon = app::PromptIcon::warning;
    prompt.buttons = {closeButton()};
    co_await prompts->ask(std::move(prompt));
}

QCoro::Task<void> handleAppleSupportProblem(app::UserPrompts *prompts,
                                            const app::AppleSupportManager *manager, QString code)
{
    app::Prompt prompt;
    prompt.guardKey = guardFor(code);
    if (isToolsMissing(code)) {
        prompt.title = l10n::tr(QStringLiteral("iphoneAfcToolsMissing"));
        prompt.body = app::iosAfcToolsMissingText();
        prompt.icon = app::PromptIcon::error;
        prompt.buttons = {closeButton()};
        co_await prompts->ask(std::move(prompt));
        co_return;
    }
    prompt.title = l10n::tr(QStringLiteral("iphoneSupportRequired"));
    prompt.body = l10n::tr(QStringLiteral("iosSupportMissingBody"));
    prompt.icon = app::PromptIcon::warning;
    prompt.buttons = {app::PromptButton{l10n::tr(QStringLiteral("cancel"))},
                      app::PromptButton{l10n::tr(QStringLiteral("install")), true}};
    const int answer = co_await prompts->ask(std::move(prompt));
    if (answer != 1)
        co_return;

    auto installStageReached = std::make_shared<bool>(false);
    const app::AppleSupportSetupResult result = co_await manager->ensureAppleDeviceSupportInstalled(
        [prompts, installStageReached](const app::AppleSupportProgress &progress) {
            const app::AppleSetupDialogText text =
                app::appleSetupProgressText(progress, *installStageReached);
            *installStageReached = text.installStageReached;
            prompts->notify(text.body, app::NoticeKind::info, kProgressNoticeMs);
        });
    app::Prompt outcome;
    outcome.title = app::appleSetupResultTitle(result);
    outcome.body = app::appleSetupResultBody(result);
    outcome.icon = result.state == app::AppleSupportSetupState::failed ? app::PromptIcon::error
                                                                       : app::PromptIcon::success;
    outcome.buttons = {closeButton()};
    co_await prompts->ask(std::move(outcome));
}

} // namespace velto::app
