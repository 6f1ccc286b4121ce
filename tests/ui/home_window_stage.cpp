#include "home_window_stage.h"

#include "l10n/language_switch.h"
#include "test_support.h"

#include <QCoreApplication>

namespace velto::test {

HomeWindowStage::HomeWindowStage(const QString &language)
{
    l10n::applyLanguage(language);
    stack = std::make_unique<HomeStack>(registry, *shell.preferences, shell.dir.path());
}

void HomeWindowStage::open(app::UserPrompts *prompts)
{
    composition = std::make_unique<ui::HomeComposition>(ui::HomeCompositionParts{
        registry, prompts ? *prompts : stack->prompts, *shell.preferences, *shell.locale,
        stack->screen(), false, shell.file(QStringLiteral("backups"))});
    window().resize(1200, 800);
    window().show();
}

void HomeWindowStage::useLocalFolder()
{
    runTask(stack->home->hooks().useLocalFolder(localFolder.path()));
    settle();
}

void HomeWindowStage::settle()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

} // namespace velto::test
