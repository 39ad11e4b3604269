#pragma once

#include "bake/art/picture/Box.h"
#include "bake/core/Xml.h"

#include <vector>

namespace bake {

/// Rectangles laid out in rows on as few pages as will hold them, a little apart.
struct Packing {
    struct Slot {
        size_t page = 0;
        Box box;
    };

    explicit Packing(const std::vector<Pair>& sizes);

    std::vector<Slot> slots; ///< in the order of the sizes
    std::vector<Pair> pageSizes;
};

/// The resource path of a page that belongs to a rig, a font or an emitter.
std::string pageName(const std::string& resource, size_t page);

} // namespace bake
