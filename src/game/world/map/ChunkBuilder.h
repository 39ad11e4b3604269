#pragma once

#include "engine/formats/TileMap.h"
#include "game/world/map/MapTile.h"

#include <vector>

namespace engine {
class Node;
} // namespace engine

namespace game {

class TileList;

/// Turns one tile map into ground, scenery and elements in the lists of `RunWorld`. The tables in ChunkBuilder.cpp and
/// HallKind.cpp give the layer and group names that a map may use.
class ChunkBuilder {
public:
    /// `origin` is the map-space x of the chunk's left edge.
    ChunkBuilder(const TileMap& map, float origin, Node* layer) : map(map), origin(origin), layer(layer) {}

    /// Every tile layer and object group that `build` reads.
    static std::vector<std::string_view> layerNames();

    void build();
    /// The bonus map has only ledges and coins that turn into cakes.
    void buildBonus();

private:
    void buildObjects();
    void buildLayer(const TileMap::TileLayer& tiles);
    void stageGround(TileList& list, const TileMap::TileLayer& tiles, MapTileType type);
    /// The map-space corners of a layer's tiles, column by column.
    std::vector<Vec2> cornersOf(const TileMap::TileLayer& tiles) const;

    const TileMap& map;
    float origin;
    Node* layer;
};

} // namespace game
