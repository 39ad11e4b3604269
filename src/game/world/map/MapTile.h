#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Types.h"

namespace game {

class Road;

enum class MapTileType {
    Solid = 0,  ///< carries, blocks and bumps
    Ledge = 1,  ///< only carries
    Deadly = 2, ///< water or a pit
};

/// One cell of ground. It is never drawn, since scenery shows the ground, and there are thousands: so it is a plain
/// value and no node.
struct MapTile {
    MapTileType type = MapTileType::Solid;
    Vec2 base;      ///< its bottom-left corner in map space
    Rect rect;      ///< on the screen
    Ref<Road> road; ///< the road piece that dips when the player lands here

    /// A tile at a point of the map, as large as the picture of its type.
    static MapTile create(MapTileType type, Vec2 base, Size size) { return {type, base, {base, size}}; }

    bool isDeadly() const { return type == MapTileType::Deadly; }
};

} // namespace game
