#pragma once

#include <QString>

class QLabel;
class QToolButton;
class QWidget;

namespace velto::ui {

// The pieces of a mission panel's header row: icon buttons whose tooltip is also their
// accessible name, and the panel's title.
QToolButton *panelIconButton(QWidget *parent, const QString &objectName, const QString &iconName);
void setButtonTip(QToolButton *button, const QString &textKey);
QLabel *panelTitle(QWidget *parent, const QString &objectName);

} // namespace velto::ui
