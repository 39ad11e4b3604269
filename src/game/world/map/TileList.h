#pragma once

#include "game/world/ElementList.h"
#include "game/world/map/MapTile.h"

#include <deque>
#include <vector>

namespace game {

/// The ground of one map: staged, streamed and scrolled like the elements. Iterating gives the live tiles.
class TileList final : public AnyElementList {
public:
    std::deque<MapTile> staged;

    auto begin() const { return live.begin(); }
    auto end() const { return live.end(); }

    /// From left to right, and each column from the top.
    void sortStaged();
    /// Lets the tiles that near the screen go live, and drops those left behind.
    void update(Vec2 offset);

    /// Calls `touch` with each live tile that meets the rectangle.
    void forEachTouching(Rect rect, auto touch) const {
        for (const MapTile& tile : live) {
            if (tile.rect.left() > rect.right()) break;
            if (tile.rect.intersects(rect)) touch(tile);
        }
    }

    void followMap(Vec2 offset) override;
    void clear() override;

private:
    std::vector<MapTile> live;
};

} // namespace game
