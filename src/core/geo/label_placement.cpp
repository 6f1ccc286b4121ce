#include "core/geo/label_placement.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velto::geo {

namespace {

// Placed boxes are filed in a grid of cells as large as the largest box, so a new box only
// meets the placed ones of the cells it touches.
class PlacedGrid {
public:
    explicit PlacedGrid(QSizeF cell)
        : m_cell(std::max(cell.width(), 1.0), std::max(cell.height(), 1.0))
    {
    }

    bool overlapsAny(const QRectF &rect) const
    {
        bool hit = false;
        forCells(rect, [&](quint64 key) {
            if (hit)
                return;
            const auto found = m_cells.constFind(key);
            if (found == m_cells.constEnd())
                return;
            hit = std::any_of(found->cbegin(), found->cend(),
                              [&](const QRectF &placed) { return placed.intersects(rect); });
        });
        return hit;
    }

    void add(const QRectF &rect)
    {
        forCells(rect, [&](quint64 key) { m_cells[key].append(rect); });
    }

private:
    template <typename Visit> void forCells(const QRectF &rect, Visit visit) const
    {
        const auto column = [&](double x) {
            return qint64(std::floor(x / m_cell.width()));
        };
        const auto row = [&](double y) {
            return qint64(std::floor(y / m_cell.height()));
        };
        for (qint64 y = row(rect.top()); y <= row(rect.bottom()); ++y) {
            for (qint64 x = column(rect.left()); x <= column(rect.right()); ++x)
                visit((quint64(quint32(x)) << 32) | quint32(y));
        }
    }

    QSizeF m_cell;
    QHash<quint64, QList<QRectF>> m_cells;
};

} // namespace

std::vector<bool> placeLabels(const std::vector<LabelBox> &boxes)
{
    std::vector<bool> shown(boxes.size(), false);
    QSizeF largest;
    for (const LabelBox &box : boxes)
        largest = largest.expandedTo(box.rect.size());
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return boxes[a].priority > boxes[b].priority;
    });
    PlacedGrid grid(largest);
    for (const std::size_t i : order) {
        const QRectF &rect = boxes[i].rect;
        if (!rect.isValid() || grid.overlapsAny(rect))
            continue;
        grid.add(rect);
        shown[i] = true;
    }
    return shown;
}

} // namespace velto::geo
