#pragma once

#include <QAccessible>

class QWidget;

namespace velto::ui {

// Gives a custom-painted widget the role assistive tools should announce (a label, a
// picture) instead of the anonymous "filler" a plain QWidget gets. Call it in the widget's
// constructor, before anything asks for its accessible interface; the name stays the
// widget's accessibleName().
void setAccessibleRole(QWidget *widget, QAccessible::Role role);

} // namespace velto::ui
