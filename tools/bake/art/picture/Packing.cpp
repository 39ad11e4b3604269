/*
 * Places rectangles in rows, tallest first, and opens a new page when a row would pass the bottom.
 * One row width is chosen up front from the total area and used for all pages. Sorting is done on
 * indices, so each slot still lands at the position of its size in the input.
 */
#include "bake/art/picture/Packing.h"

#include "bake/core/Error.h"

#include <numeric>

namespace bake {
namespace {

constexpr double kPageSide = 2048; // the largest texture that every set-top box takes
constexpr double kGap = 1;
constexpr double kExpectedWaste = 1.15;

/// About square, and wide enough for the widest.
double pageWidthFor(const std::vector<Pair>& sizes) {
    double area = 0, widest = 0;
    for (const Pair size : sizes) {
        if (std::max(size.x, size.y) > kPageSide) {
            fail("a picture of {} x {} does not fit a page; lower the resolution", size.x, size.y);
        }
        area += (size.x + kGap) * (size.y + kGap);
        widest = std::max(widest, size.x);
    }
    // An area of 1,000,000 gives the root of 1,150,000, rounded up to 1073. The size check above
    // keeps `widest` within the upper limit, as clamp requires.
    return std::clamp(std::ceil(std::sqrt(area * kExpectedWaste)), widest, kPageSide);
}

} // namespace

Packing::Packing(const std::vector<Pair>& sizes) : slots(sizes.size()) {
    const double width = pageWidthFor(sizes);
    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t i) { return sizes[i].y; });

    Pair pen;
    for (const size_t i : tallestFirst) {
        // No picture is wider than `width`, so this happens only after one has been placed, and a
        // page exists. The new row starts below the lowest picture on it.
        if (pen.x + sizes[i].x > width) pen = {0, pageSizes.back().y + kGap};
        if (pageSizes.empty() || pen.y + sizes[i].y > kPageSide) {
            pageSizes.emplace_back();
            pen = {};
        }
        const Box box{pen.x, pen.y, sizes[i].x, sizes[i].y};
        slots[i] = {pageSizes.size() - 1, box};
        pageSizes.back() = {std::max(pageSizes.back().x, box.right()), std::max(pageSizes.back().y, box.bottom())};
        pen.x = box.right() + kGap;
    }
}

std::string pageName(const std::string& resource, size_t page) {
    return fmt::format("{}.{}.png", resource, page);
}

} // namespace bake
