#pragma once

#include "bake/art/picture/Box.h"

#include <string>

namespace bake {

/// A chain of effects such as `outline(#fff, 2) glow(#8ff, 6)`, as an SVG filter.
class Filter {
public:
    explicit Filter(std::string_view effects);

    /// How far it spreads beyond the shapes it is put on.
    double reach() const { return spread; }
    std::string svg(std::string_view id, const Box& region) const;

private:
    std::string primitives;
    double spread = 0;
};

} // namespace bake
