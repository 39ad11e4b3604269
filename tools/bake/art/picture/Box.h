/*
 * Rectangle arithmetic for measuring drawings, with conversion between drawing units and pixels.
 * The density is pixels per unit and must not be zero.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace bake {

/// A rectangle in a drawing's coordinates, y downward.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Box grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    // An empty box adds nothing, not even its position, so a union can start from a default Box.
    Box united(const Box& other) const {
        if (isEmpty() || other.isEmpty()) return isEmpty() ? other : *this;
        const double left = std::min(x, other.x), top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};

/// The whole pixels that a box touches.
inline Box pixelsOf(const Box& box, double density) {
    // Edges are rounded outward: x = 0.3 and width = 1 at density 2 span 0.6 to 2.6, which gives
    // pixels 0 to 3.
    const double left = std::floor(box.x * density), top = std::floor(box.y * density);
    return {left, top, std::ceil(box.right() * density) - left, std::ceil(box.bottom() * density) - top};
}

inline Box unitsOf(const Box& pixels, double density) {
    return {pixels.x / density, pixels.y / density, pixels.width / density, pixels.height / density};
}

} // namespace bake
