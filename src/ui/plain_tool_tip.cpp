#include "ui/plain_tool_tip.h"

#include <QTextDocument>

namespace velto::ui {

QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

} // namespace velto::ui
