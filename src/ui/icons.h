#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace velto::ui {

// A Material icon from src/ui/icons ("error", "check_circle", "refresh", ...) drawn in
// `color`; an empty icon for an unknown name.
QIcon materialIcon(const QString &name, const QColor &color);

// The application's logo as an icon with every packaged size, and as one picture.
QIcon appIcon();
QPixmap appLogo(int sizePx);

} // namespace velto::ui
