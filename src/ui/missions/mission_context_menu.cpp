#include "ui/missions/mission_context_menu.h"

#include "l10n/app_localizations.h"
#include "ui/theme.h"

#include <QMenu>

namespace velto::ui {

QMenu *popUpMissionMenu(QWidget *parent, const QList<app::MenuEntry> &entries,
                        const QPoint &globalPos, std::function<void(const QString &)> onChosen)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("missionContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A disabled entry tells why on hover.
    menu->setToolTipsVisible(true);
    const ThemeColors &colors = themeColors();
    menu->setStyleSheet(
        QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; padding: 4px 0; }"
                       "QMenu::item { height: 48px; padding: 0 24px 0 16px; }"
                       "QMenu::item:selected { background: %4; }"
                       "QMenu::item:disabled { color: %5; }")
            .arg(colors.surfaceContainerHigh.name(), colors.onSurface.name(), colors.outline.name(),
                 colors.primaryContainer.name(), colors.onSurfaceVariant.darker(160).name()));
    for (const app::MenuEntry &entry : entries) {
        QAction *action = menu->addAction(l10n::tr(entry.labelKey));
        action->setData(entry.value);
        action->setEnabled(entry.enabled);
        action->setToolTip(entry.toolTip.isEmpty() ? action->text() : entry.toolTip);
    }
    QObject::connect(
        menu, &QMenu::triggered, menu,
        [onChosen = std::move(onChosen)](QAction *action) { onChosen(action->data().toString()); });
    menu->popup(globalPos);
    return menu;
}

} // namespace velto::ui
