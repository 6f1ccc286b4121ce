#pragma once

// A long mission at its fitted zoom puts hundreds of pin labels on top of each other; the
// pile hides the route and no label can be read. Labels that would overlap one already
// placed give way (they are drawn as a dot); zooming in spreads them and they come back.

#include <QRectF>

#include <vector>

namespace velto::geo {

struct LabelBox {
    QRectF rect;
    // Higher goes first; equal priorities keep their order.
    int priority = 0;
};

// For each box, whether its label is shown. A box is shown when it overlaps no box shown
// before it in priority order. Runs in about linear time for evenly sized boxes.
std::vector<bool> placeLabels(const std::vector<LabelBox> &boxes);

} // namespace velto::geo
