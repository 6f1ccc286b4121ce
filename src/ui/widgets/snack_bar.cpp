#include "ui/widgets/snack_bar.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace velto::ui {

SnackBar::SnackBar(QWidget *window)
    : QFrame(window)
    , m_icon(new QLabel(this))
    , m_text(new QLabel(this))
    , m_hideTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("snackBar"));
    const ThemeColors &t = themeColors();
    setStyleSheet(QStringLiteral("#snackBar { background: %1; border-radius: 6px; }"
                                 "#snackBar QLabel { color: %2; }")
                      .arg(t.onSurface.name(), t.surface.name()));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 16, 10);
    row->addWidget(m_icon);
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    row->addWidget(m_text, 1);
    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
    hide();
}

void SnackBar::showNotice(const QString &text, app::NoticeKind kind, int durationMs)
{
    const ThemeColors &t = themeColors();
    QString iconName;
    QColor color;
    switch (kind) {
    case app::NoticeKind::success:
        iconName = QStringLiteral("check_circle");
        color = QColor(0x2E, 0x7D, 0x32);
        break;
    case app::NoticeKind::error:
        iconName = QStringLiteral("error");
        color = QColor(0xB3, 0x26, 0x1E);
        break;
    case app::NoticeKind::info:
        iconName = QStringLiteral("info");
        color = t.primaryContainer;
        break;
    }
    m_icon->setPixmap(materialIcon(iconName, color).pixmap(20, 20));
    m_text->setText(text);
    setAccessibleName(text);
    place();
    show();
    raise();
    m_hideTimer->start(qMax(500, durationMs));
}

QString SnackBar::text() const
{
    return isVisible() ? m_text->text() : QString();
}

void SnackBar::place()
{
    const QWidget *window = parentWidget();
    const int width = qMin(560, window->width() - 48);
    setFixedWidth(qMax(200, width));
    adjustSize();
    move((window->width() - this->width()) / 2, window->height() - height() - 24);
}

bool SnackBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        place();
    return QFrame::eventFilter(watched, event);
}

} // namespace velto::ui
