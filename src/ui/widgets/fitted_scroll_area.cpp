#include "ui/widgets/fitted_scroll_area.h"

#include <QLayout>
#include <QScreen>

namespace velto::ui {

namespace {
// Below this the area would show too little to read; the screen is then simply too short.
constexpr int kSmallestHeightPx = 120;
} // namespace

FittedScrollArea::FittedScrollArea(QWidget *page, QWidget *parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("fittedScrollArea"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setWidget(page);
}

int FittedScrollArea::pageHeightForWidth(int width) const
{
    const QWidget *page = widget();
    if (!page)
        return 0;
    const int inner = qMax(0, width - 2 * frameWidth());
    const int height =
        page->hasHeightForWidth() ? page->heightForWidth(inner) : page->sizeHint().height();
    return qMax(height, page->minimumSizeHint().height()) + 2 * frameWidth();
}

int FittedScrollArea::maximumFittingHeight() const
{
    const QScreen *shown = screen();
    if (!shown)
        return QWIDGETSIZE_MAX;
    return qMax(kSmallestHeightPx, shown->availableGeometry().height() - m_reservedPx);
}

int FittedScrollArea::heightForWidth(int width) const
{
    return qMin(pageHeightForWidth(width), maximumFittingHeight());
}

QSize FittedScrollArea::sizeHint() const
{
    const int width = widget() ? widget()->sizeHint().width() : 0;
    return {width, heightForWidth(width)};
}

QSize FittedScrollArea::minimumSizeHint() const
{
    // Narrower than the page is fine (it wraps); shorter than what fits on screen is not.
    return {0, heightForWidth(width() > 0 ? width() : sizeHint().width())};
}

} // namespace velto::ui
