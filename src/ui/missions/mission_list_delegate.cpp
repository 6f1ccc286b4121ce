#include "ui/missions/mission_list_delegate.h"

#include "app/mission_lists/mission_list_roles.h"
#include "app/mission_lists/thumbnail_cache.h"
#include "ui/icons.h"
#include "ui/missions/mission_row_layout.h"
#include "ui/missions/progress_ring.h"
#include "ui/theme.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace velto::ui {

namespace {

constexpr int kTileRadius = 10;
constexpr int kTileRing = 14;
constexpr int kActivityRing = 22;
constexpr int kIconSize = 28;
constexpr int kWarningSize = 20;

app::ThumbnailState thumbnailState(const QModelIndex &index)
{
    return app::ThumbnailState(index.data(app::ThumbnailStateRole).toInt());
}

QPixmap iconPixmap(const QString &name, const QColor &color, int size = kIconSize)
{
    return materialIcon(name, color).pixmap(QSize(size, size), 2.0);
}

// The columns of a row's content, as paint() lays them out.
MissionRowLayout columnsOf(const QRect &rowRect)
{
    using L = MissionRowLayout;
    const QRect body(rowRect.left(), rowRect.top(), rowRect.width(), L::kRowHeight);
    return L::within(body.adjusted(L::kPaddingX, L::kPaddingY, -L::kPaddingX, -L::kPaddingY));
}

void drawCentred(QPainter &painter, const QRect &box, const QPixmap &pixmap)
{
    const QSize size = pixmap.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(box.center() - QPoint(size.width() / 2, size.height() / 2), size),
                       pixmap);
}

QRect centredSquare(const QRect &box, int side)
{
    return QRect(box.center().x() - side / 2 + 1, box.center().y() - side / 2 + 1, side, side);
}

} // namespace

MissionListDelegate::MissionListDelegate(MissionListKind kind, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_kind(kind)
{
}

QColor MissionListDelegate::highlightColor()
{
    // The Material secondary tone of a dark scheme: the seed's hue, low chroma, tone 80.
    static const QColor secondary = toneOf(QColor::fromRgba(kSeedColor), 80, 16);
    QColor color = secondary;
    color.setAlphaF(0.28f);
    return color;
}

QSize MissionListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return {option.rect.width(), MissionRowLayout::kRowHeight + MissionRowLayout::kDividerHeight};
}

bool MissionListDelegate::isAnimating(const QModelIndex &index) const
{
    if (!index.data(app::ActivityRole).isNull())
        return true;
    if (m_kind != MissionListKind::device || !index.data(app::HasPreviewRole).toBool())
        return false;
    const app::ThumbnailState state = thumbnailState(index);
    return state == app::ThumbnailState::loading || state == app::ThumbnailState::none;
}

const QPixmap &MissionListDelegate::placeholderIcon() const
{
    if (m_placeholder.isNull())
        m_placeholder =
            iconPixmap(QStringLiteral("image_not_supported"), themeColors().onSurfaceVariant);
    return m_placeholder;
}

const QPixmap &MissionListDelegate::failureIcon() const
{
    if (m_failure.isNull())
        m_failure = iconPixmap(QStringLiteral("error"), themeColors().error);
    return m_failure;
}

const QPixmap &MissionListDelegate::warningIcon() const
{
    if (m_warning.isNull())
        m_warning = iconPixmap(QStringLiteral("error"), themeColors().warning, kWarningSize);
    return m_warning;
}

bool MissionListDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip && index.data(app::CoordinatesUnreadableRole).toBool() &&
        columnsOf(option.rect).waypoints.contains(event->pos())) {
        QToolTip::showText(event->globalPos(), index.data(Qt::AccessibleDescriptionRole).toString(),
                           view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void MissionListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    using L = MissionRowLayout;
    const ThemeColors &colors = themeColors();
    painter->save();
    const QRect body(option.rect.left(), option.rect.top(), option.rect.width(), L::kRowHeight);
    const QRect content = body.adjusted(L::kPaddingX, L::kPaddingY, -L::kPaddingX, -L::kPaddingY);
    // The device list colours the row with its padding, the local list only its content.
    const QRect highlighted = m_kind == MissionListKind::device ? body : content;
    if (index.data(app::SelectedRole).toBool())
        painter->fillRect(highlighted, highlightColor());
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(colors.primary, 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(highlighted.adjusted(0, 0, -1, -1));
    }
    if (index.row() + 1 < index.model()->rowCount())
        painter->fillRect(QRect(body.left(), body.bottom() + 1, body.width(), L::kDividerHeight),
                          colors.outline);

    const L columns = L::within(content);
    const QRect tile(columns.preview.left(),
                     content.top() + (content.height() - L::kTileHeight) / 2, L::kTileWidth,
                     L::kTileHeight);
    paintTile(*painter, tile, index);

    const QFontMetrics metrics(option.font);
    painter->setFont(option.font);
    const auto text = [&](const QRect &box, const QString &value, const QColor &color,
                          Qt::Alignment alignment) {
        painter->setPen(color);
        painter->drawText(box, int(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                          metrics.elidedText(value, Qt::ElideRight, box.width()));
    };
    text(columns.name, index.data(app::NameRole).toString(), colors.onSurface, Qt::AlignLeft);
    const QVariant activity = index.data(app::ActivityRole);
    if (activity.isNull())
        text(columns.age, index.data(app::DateTextRole).toString(), colors.onSurfaceVariant,
             Qt::AlignLeft);
    else
        text(columns.age, activity.toString(), colors.primary, Qt::AlignLeft);
    if (index.data(app::CoordinatesUnreadableRole).toBool())
        drawCentred(*painter, columns.waypoints, warningIcon());
    else
        text(columns.waypoints, index.data(app::WaypointTextRole).toString(), colors.onSurface,
             Qt::AlignHCenter);
    painter->restore();
}

void MissionListDelegate::paintTile(QPainter &painter, const QRect &tile,
                                    const QModelIndex &index) const
{
    const ThemeColors &colors = themeColors();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(tile), kTileRadius, kTileRadius);
    painter.setClipPath(rounded);
    painter.fillRect(tile, colors.surfaceContainerHigh);

    switch (thumbnailState(index)) {
    case app::ThumbnailState::ready:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(tile), index.data(app::ThumbnailRole).value<QImage>());
        break;
    case app::ThumbnailState::unavailable:
        drawCentred(painter, tile, placeholderIcon());
        break;
    case app::ThumbnailState::failed:
        drawCentred(painter, tile, failureIcon());
        break;
    case app::ThumbnailState::none:
    case app::ThumbnailState::loading:
        // A local tile stays an empty box while its preview renders.
        if (m_kind == MissionListKind::device)
            paintProgressRing(painter, QRectF(centredSquare(tile, kTileRing)), colors.primary);
        break;
    }

    if (!index.data(app::ActivityRole).isNull()) {
        painter.fillRect(tile, QColor(0, 0, 0, 140));
        paintProgressRing(painter, QRectF(centredSquare(tile, kActivityRing)), colors.primary);
    }
    painter.restore();
}

} // namespace velto::ui
