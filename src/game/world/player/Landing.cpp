/*
 * Searches the live tiles for ground to return to and, in an endless run, falls back on the
 * platforms. The result is empty if neither fits, so the caller has to test it.
 */
#include "game/world/player/Landing.h"

#include "game/world/RunWorld.h"
#include "game/world/map/MapTile.h"
#include "game/world/terrain/Platform.h"

#include <cmath>

namespace game {

std::optional<Landing> findLanding(Vec2 from, Vec2 tileShift, std::optional<float> skippedHeight) {
    for (const MapTile& tile : RunWorld::tileVector) {
        const Rect& rect = tile.rect;
        const bool isAhead = rect.x > 200 && rect.x > from.x && rect.x - from.x < 800;
        // An empty `skippedHeight` differs from every height, so then nothing is passed over.
        if (isAhead && !tile.isDeadly() && std::abs(rect.top() - from.y) < 500 && tile.base.y != skippedHeight) {
            return Landing{Vec2{rect.x, rect.top()} + tileShift};
        }
    }
    if (!RunWorld::isEndless()) return std::nullopt;
    for (const Platform* platform : RunWorld::platformVector) {
        const float x = platform->getPositionX();
        // A platform that began behind `from` still counts while its right edge is ahead.
        if (x + platform->width() > from.x && std::abs(x - from.x) < kScreenSize.width) {
            return Landing{{x + platform->width() / 2, platform->getRect().top()}, true};
        }
    }
    return std::nullopt;
}

} // namespace game
