#pragma once

// The Douglas-Peucker core shared by the map's screen simplification and the route import's
// thinning: both keep the points whose removal would move the line by more than a
// tolerance, and differ only in their geometry and in which points must stay.

#include <cstddef>
#include <utility>
#include <vector>

namespace velto::geo {

// Marks in `keep` (one flag per point, set flags are points that must stay) every point whose
// removal would move the line by more than the tolerance. The first and last points are
// always kept; the set flags split the line into pieces simplified on their own.
// `squaredDistance(i, first, last)` is the squared distance of point i from the segment
// first–last, in the squared units of `squaredTolerance`. `beforeStep()` runs before each
// piece is looked at (a place to stop long work).
template <typename SquaredDistance, typename BeforeStep>
void markDouglasPeucker(std::vector<char> &keep, double squaredTolerance,
                        SquaredDistance squaredDistance, BeforeStep beforeStep)
{
    if (keep.size() < 2)
        return;
    keep.front() = keep.back() = 1;
    // An explicit stack: recursion depth would follow the point count on a spiral.
    std::vector<std::pair<std::size_t, std::size_t>> stack;
    std::size_t start = 0;
    for (std::size_t i = 1; i < keep.size(); ++i) {
        if (keep[i]) {
            stack.emplace_back(start, i);
            start = i;
        }
    }
    while (!stack.empty()) {
        beforeStep();
        const auto [first, last] = stack.back();
        stack.pop_back();
        double worst = -1;
        std::size_t worstIndex = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = squaredDistance(i, first, last);
            if (d > worst) {
                worst = d;
                worstIndex = i;
            }
        }
        if (worst > squaredTolerance) {
            keep[worstIndex] = 1;
            stack.emplace_back(first, worstIndex);
            stack.emplace_back(worstIndex, last);
        }
    }
}

template <typename SquaredDistance>
void markDouglasPeucker(std::vector<char> &keep, double squaredTolerance,
                        SquaredDistance squaredDistance)
{
    markDouglasPeucker(keep, squaredTolerance, squaredDistance, [] {});
}

} // namespace velto::geo
