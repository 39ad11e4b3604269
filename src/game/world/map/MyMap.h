#pragma once

#include "game/foundation/Types.h"

#include <string>

namespace engine {
class Node;
struct TileMap;
} // namespace engine

namespace game {

enum class MapType { Level = 0, Bonus = 1, Tutorial = 2, Endless = 3 };

/// A map made of chunks laid side by side, and how far it has scrolled. It builds each chunk's things into the lists of
/// `RunWorld`, places them on the screen once a frame, and knows what happens at its end.
class MyMap {
public:
    /// Appends a chunk. For an endless map `levelIndex` is the chunk's number.
    void create(int levelIndex, int mapIndex, MapType type, Node* layer);
    /// Scrolls. At the end of its chunks a level is over, while the bonus map and an endless map grow.
    void mapMove(float dx, float dy);

    Vec2 offset() const { return {offsetX, offsetY}; }
    /// How far the map can scroll before its right edge meets the screen's.
    float scrollLimit() const { return totalWidth - kScreenSize.width; }
    /// The chunk that follows once an endless run has come this far.
    static int endlessChunkAt(int distance);

    MapType type = MapType::Level;
    int mapIndex = 0;
    int levelIndex = 0;
    float offsetX = 0;
    float offsetY = 108;
    float offsetYMax = -108;
    float offsetYMin = -468;
    float totalWidth = 0;
    /// A chunk was missing, malformed or no wider than the screen. The run cannot go on.
    bool isBroken = false;

private:
    std::string fileName() const;
    void addMap(const TileMap& chunk);
    void reachEnd();
    void placeLevel(float dy) const;

    Node* layer = nullptr;
};

} // namespace game
