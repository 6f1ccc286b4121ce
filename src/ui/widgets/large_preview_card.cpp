#include "ui/widgets/large_preview_card.h"

#include "ui/icons.h"
#include "ui/missions/progress_ring.h"
#include "ui/theme.h"
#include "ui/widgets/accessible_role.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace velto::ui {

namespace {

constexpr int kRingPx = 22;
constexpr qreal kRadius = 8.0;
constexpr int kPlaceholderIconPx = 48;
constexpr int kDefaultWidthPx = 320;

} // namespace

PreviewBox::PreviewBox(std::shared_ptr<app::PendingPicture> picture, QWidget *parent)
    : QWidget(parent)
    , m_picture(std::move(picture))
    , m_ring(new ProgressRing(kRingPx, this))
{
    setObjectName(QStringLiteral("largePreviewBox"));
    // Announced as the picture it shows, named by its card's label.
    setAccessibleRole(this, QAccessible::Graphic);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMinimumWidth(120);
    if (!m_picture)
        m_picture = app::PendingPicture::resolved(QImage());
    connect(m_picture.get(), &app::PendingPicture::ready, this, &PreviewBox::onPictureReady);
    m_ring->setVisible(!m_picture->isResolved());
}

PreviewBox::State PreviewBox::state() const
{
    if (!m_picture->isResolved())
        return State::loading;
    return m_picture->image().isNull() ? State::unsupported : State::picture;
}

int PreviewBox::heightForWidth(int width) const
{
    return width * 3 / 4;
}

QSize PreviewBox::sizeHint() const
{
    return {kDefaultWidthPx, heightForWidth(kDefaultWidthPx)};
}

void PreviewBox::onPictureReady()
{
    m_ring->hide();
    m_scaled = QPixmap();
    update();
}

void PreviewBox::resizeEvent(QResizeEvent *event)
{
    m_ring->move((width() - kRingPx) / 2, (height() - kRingPx) / 2);
    QWidget::resizeEvent(event);
}

void PreviewBox::paintEvent(QPaintEvent *)
{
    const ThemeColors &colors = themeColors();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, colors.surfaceContainerHighest);
    switch (state()) {
    case State::loading:
        return;
    case State::unsupported: {
        const QRect icon(QPoint(0, 0), QSize(kPlaceholderIconPx, kPlaceholderIconPx));
        materialIcon(QStringLiteral("image_not_supported"), colors.onSurfaceVariant)
            .paint(&painter, icon.translated(rect().center() - icon.center()));
        return;
    }
    case State::picture:
        break;
    }
    if (m_scaled.isNull() || m_scaled.size() != size() * devicePixelRatioF()) {
        // Cover: the picture fills the box and its overflow is cut off evenly.
        const QSize target = size() * devicePixelRatioF();
        const QImage cover = m_picture->image().scaled(target, Qt::KeepAspectRatioByExpanding,
                                                       Qt::SmoothTransformation);
        const QRect crop(
            QPoint((cover.width() - target.width()) / 2, (cover.height() - target.height()) / 2),
            target);
        m_scaled = QPixmap::fromImage(cover.copy(crop));
        m_scaled.setDevicePixelRatio(devicePixelRatioF());
    }
    painter.setClipPath(shape);
    painter.drawPixmap(0, 0, m_scaled);
}

LargePreviewCard::LargePreviewCard(std::shared_ptr<app::PendingPicture> picture,
                                   const QString &label, QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(label, this))
    , m_box(new PreviewBox(std::move(picture), this))
{
    setObjectName(QStringLiteral("largePreviewCard"));
    QFont font = m_label->font();
    font.setWeight(QFont::DemiBold);
    m_label->setFont(font);
    m_label->setTextFormat(Qt::PlainText);
    m_box->setAccessibleName(label);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_label);
    column->addWidget(m_box);
}

LargePreviewCard *buildLargePreviewCard(std::shared_ptr<app::PendingPicture> preview,
                                        const QString &label, QWidget *parent)
{
    return new LargePreviewCard(std::move(preview), label, parent);
}

} // namespace velto::ui
