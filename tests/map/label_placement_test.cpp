/*
 * Feeds boxes to placeLabels and compares the returned flags, one per box in input order. A table
 * of small layouts pins down which label wins a conflict. A crowded set then checks both halves of
 * the result: shown boxes are free of overlaps, and a hidden one had a shown rival.
 */
#include "core/geo/label_placement.h"

#include <gtest/gtest.h>

#include <algorithm>

using velto::geo::LabelBox;
using velto::geo::placeLabels;

TEST(LabelPlacement, OverlappingLabelsGiveWayInPriorityThenListOrder)
{
    struct Case {
        const char *name;
        std::vector<LabelBox> boxes;
        std::vector<bool> shown;
    };
    const QRectF a(0, 0, 100, 50);
    // A larger priority number wins: the second box of that case has 1 and hides the first,
    // although it comes later. In the chain the boxes span x 0-100, 60-160 and 120-220, so a label
    // that is hidden itself blocks nobody.
    const Case cases[] = {
        {"apart", {{a}, {a.translated(200, 0)}, {a.translated(0, 60)}}, {true, true, true}},
        {"stacked: the first keeps it", {{a}, {a}, {a}}, {true, false, false}},
        {"touching edges do not overlap", {{a}, {a.translated(100, 0)}}, {true, true}},
        // B gives way to A, so C (clear of A) keeps its label although it overlaps B.
        {"chain", {{a}, {a.translated(60, 0)}, {a.translated(120, 0)}}, {true, false, true}},
        {"priority before order", {{a}, {a.translated(10, 10), 1}}, {false, true}},
        {"boxes of different sizes",
         {{QRectF(0, 0, 400, 400)}, {QRectF(390, 390, 10, 10)}, {QRectF(401, 401, 10, 10)}},
         {true, false, true}},
        {"no boxes", {}, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(placeLabels(c.boxes), c.shown) << c.name;
}

TEST(LabelPlacement, ShownLabelsNeverOverlapInADenseCluster)
{
    std::vector<LabelBox> boxes;
    // Positions repeat after 1500 steps, the least common multiple of 500 and 300, so boxes 1500
    // to 1999 are exact copies of 0 to 499.
    for (int i = 0; i < 2000; ++i)
        boxes.push_back({QRectF((i * 37) % 500, (i * 53) % 300, 122, 66)});
    const std::vector<bool> shown = placeLabels(boxes);
    std::vector<QRectF> kept;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (shown[i])
            kept.push_back(boxes[i].rect);
    }
    // Guards the pair loop below, which would also pass if nearly everything were hidden.
    ASSERT_GT(kept.size(), 4u);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        for (std::size_t j = i + 1; j < kept.size(); ++j)
            EXPECT_FALSE(kept[i].intersects(kept[j])) << i << " " << j;
    }
    // Every hidden box was refused for a reason: it overlaps a kept one.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!shown[i]) {
            EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const QRectF &k) {
                return k.intersects(boxes[i].rect);
            })) << i;
        }
    }
}
