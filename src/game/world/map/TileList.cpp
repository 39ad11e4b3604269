/*
 * Streams map tiles from a waiting queue into the live list as scrolling brings them near, and
 * drops them again on the left. Both steps look only at the front of a list, so `sortStaged` must
 * run after `staged` is filled and before `update`.
 */
#include "game/world/map/TileList.h"

#include "game/world/WorldConstants.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr float kGoneX = -300;

void place(MapTile& tile, Vec2 offset) {
    tile.rect = {tile.base + offset, tile.rect.size()};
}

} // namespace

void TileList::sortStaged() {
    const auto order = [](const MapTile& tile) { return std::pair(tile.base.x, -tile.base.y); };
    std::ranges::stable_sort(staged, {}, order);
}

void TileList::update(Vec2 offset) {
    for (; !staged.empty() && staged.front().base.x + offset.x < kEnterX; staged.pop_front()) {
        place(live.emplace_back(std::move(staged.front())), offset);
    }
    // With no tile left in reach this is the end, and the whole list goes.
    const auto firstKept = std::ranges::find_if(live, [](const MapTile& tile) { return tile.rect.x >= kGoneX; });
    live.erase(live.begin(), firstKept);
}

void TileList::followMap(Vec2 offset) {
    for (MapTile& tile : live) place(tile, offset);
}

void TileList::clear() {
    live.clear();
    staged.clear();
}

} // namespace game
