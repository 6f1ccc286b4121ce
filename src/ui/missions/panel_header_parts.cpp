#include "ui/missions/panel_header_parts.h"

#include "l10n/app_localizations.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QLabel>
#include <QToolButton>

namespace velto::ui {

namespace {

constexpr int kTitlePixels = 16;

} // namespace

QToolButton *panelIconButton(QWidget *parent, const QString &objectName, const QString &iconName)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setIconSize(QSize(22, 22));
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::StrongFocus);
    // Fusion's generated disabled icon hardly differs from a light grey one on a dark
    // background: give the disabled state its own faded tint.
    QIcon icon = materialIcon(iconName, themeColors().onSurface);
    const QIcon faded = materialIcon(iconName, themeColors().onSurfaceVariant.darker(170));
    for (int size : {16, 22, 24, 32, 44})
        icon.addPixmap(faded.pixmap(QSize(size, size)), QIcon::Disabled);
    button->setIcon(icon);
    return button;
}

void setButtonTip(QToolButton *button, const QString &textKey)
{
    const QString text = l10n::tr(textKey);
    button->setToolTip(text);
    button->setAccessibleName(text);
}

QLabel *panelTitle(QWidget *parent, const QString &objectName)
{
    auto *title = new QLabel(parent);
    title->setObjectName(objectName);
    // Titles name devices and folders: never markup.
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setPixelSize(kTitlePixels);
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    return title;
}

} // namespace velto::ui
