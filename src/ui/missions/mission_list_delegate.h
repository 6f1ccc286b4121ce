#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

namespace velto::ui {

// Which of the two lists a view or delegate serves; they differ in small ways only.
enum class MissionListKind { device, local };

// Paints one row of a mission list from the roles of mission_list_roles.h: the thumbnail
// tile (picture, empty box, progress ring, or the "image not supported" placeholder), the
// name and the age cut with an ellipsis, the centred waypoint count (a warning sign, which
// explains itself on hover, for coordinates that cannot be read), the selection
// highlight, and the divider to the next row. A row with an activity shows a ring on its
// tile and the step in place of the age. Thumbnails arrive decoded at the tile's size.
class MissionListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MissionListDelegate(MissionListKind kind, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The row draws a turning ring, so its view repaints it while it is shown.
    bool isAnimating(const QModelIndex &index) const;
    // The waypoint column's warning sign explains itself.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // The highlight of the selected row: the theme's secondary tone at 28 % opacity.
    static QColor highlightColor();

private:
    void paintTile(QPainter &painter, const QRect &tile, const QModelIndex &index) const;
    const QPixmap &placeholderIcon() const;
    const QPixmap &failureIcon() const;
    const QPixmap &warningIcon() const;

    MissionListKind m_kind;
    mutable QPixmap m_placeholder;
    mutable QPixmap m_failure;
    mutable QPixmap m_warning;
};

} // namespace velto::ui
