#include "ui/widgets/wrapping_scroll_area.h"

#include <QEvent>
#include <QLayout>
#include <QScrollBar>

namespace velto::ui {

WrappingScrollArea::WrappingScrollArea(QWidget *page, QWidget *parent)
    : QScrollArea(parent)
{
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there, so the page's width does not change with its own height.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setWidget(page);
    page->installEventFilter(this);
}

void WrappingScrollArea::fitPage()
{
    QWidget *page = widget();
    if (!page || !page->layout())
        return;
    const int width = viewport()->width();
    const int height =
        qMax(page->layout()->heightForWidth(width), page->layout()->minimumSize().height());
    if (page->size() != QSize(width, height))
        page->resize(width, height);
}

void WrappingScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitPage();
}

bool WrappingScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    // New texts (another language) need another height.
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        fitPage();
    return QScrollArea::eventFilter(watched, event);
}

} // namespace velto::ui
