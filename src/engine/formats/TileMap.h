#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The contents of a TMX file. Positions are map pixels with y upward. Nothing here draws.
struct TileMap {
    struct TileLayer {
        std::string name;
        std::vector<std::uint32_t> tiles; ///< columns x rows ids, the top row first; 0 is no tile
    };

    struct Object {
        Vec2 position; ///< its bottom-left corner
        std::map<std::string, std::string, std::less<>> properties;

        /// Small enough to do sums with. A missing property reads as 0.
        int integer(std::string_view key) const;
    };

    struct ObjectGroup {
        std::string name;
        std::vector<Object> objects;
    };

    int columns = 0;
    int rows = 0;
    Size tileSize;
    std::vector<TileLayer> layers;
    std::vector<ObjectGroup> groups;

    /// Nothing, and a fault, for a missing or broken file.
    static std::optional<TileMap> load(std::string_view file);

    /// Null if the map has no such group.
    const ObjectGroup* findGroup(std::string_view name) const;

    float width() const { return columns * tileSize.width; }
    /// The bottom-left corner of a tile; row 0 is the top row.
    Vec2 tilePosition(int column, int row) const {
        return {column * tileSize.width, (rows - 1 - row) * tileSize.height};
    }
};

} // namespace engine
