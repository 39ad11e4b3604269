/*
 * Loads map chunks, lines them up from left to right and scrolls what they contain. `create` loads
 * a file and has `addMap` build it at the current total width. `mapMove` then adds each step to
 * one running offset and passes that to the element lists. When the scroll reaches its limit, a
 * bonus or endless run appends another chunk through `create`, while other maps stop there and set
 * the stage to `MapEnd`.
 */
#include "game/world/map/MyMap.h"

#include "engine/core/Log.h"
#include "engine/formats/TileMap.h"
#include "game/foundation/Globe.h"
#include "game/run/RunStage.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/Bullet.h"
#include "game/world/effects/DashWave.h"
#include "game/world/effects/Effect.h"
#include "game/world/map/ChunkBuilder.h"
#include "game/world/map/MapTile.h"
#include "game/world/pickups/Crystal.h"
#include "game/world/player/Player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace game {

namespace {

struct ChunkBand {
    // Exclusive: a distance of exactly 10100 already belongs to the next band.
    int untilDistance;
    int first;
    int count;
};

constexpr int kFirstChunkDistance = 100;
// Each band covers `count` files from `first` on: {10100, 1, 3} stands for chunks 1 to 3. The
// search takes the first band that fits, so the distances must rise.
constexpr ChunkBand kChunkBands[] = {{10100, 1, 3}, {40100, 4, 6}, {70100, 10, 7}, {100100, 17, 8}};
constexpr ChunkBand kLastBand{0, 23, 5};

} // namespace

// At a distance of 25000 the second band applies and gives a chunk from 4 to 9. Below 100 it is
// always chunk 0, and past the last limit `kLastBand` takes over.
int MyMap::endlessChunkAt(int distance) {
    if (distance < kFirstChunkDistance) return 0;
    const auto* found = std::ranges::find_if(kChunkBands, [&](auto& band) { return distance < band.untilDistance; });
    const ChunkBand& band = found == std::end(kChunkBands) ? kLastBand : *found;
    return band.first + Globe::getRandom(band.count);
}

std::string MyMap::fileName() const {
    switch (type) {
    case MapType::Bonus: return "gameScene/map/special.tmx";
    case MapType::Tutorial: return "gameScene/map/tutorial.tmx";
    case MapType::Endless: return fmt::format("gameScene/map/endless{}.tmx", levelIndex);
    default: return fmt::format("gameScene/map/{}.tmx", levelIndex);
    }
}

void MyMap::create(int newLevelIndex, int newMapIndex, MapType newType, Node* newLayer) {
    levelIndex = newLevelIndex;
    mapIndex = newMapIndex;
    type = newType;
    layer = newLayer;
    if (type == MapType::Level) log("levelIndex:{}", levelIndex);

    const std::optional<TileMap> chunk = TileMap::load(fileName());
    // A map that fails to load and one no wider than the screen both count as broken. Nothing is
    // built from them, and `mapMove` does nothing from then on.
    isBroken = !chunk || chunk->width() <= kScreenSize.width;
    if (chunk && isBroken) reportFault(fileName(), "the map is no wider than the screen");
    if (!isBroken) addMap(*chunk);
}

void MyMap::addMap(const TileMap& chunk) {
    // The width so far is the new chunk's origin, so it may grow only after building. After a
    // first chunk of 5000, the second starts at 5000.
    ChunkBuilder builder(chunk, totalWidth, layer);
    if (type == MapType::Bonus) {
        builder.buildBonus();
    } else {
        builder.build();
    }
    totalWidth += chunk.width();
}

void MyMap::mapMove(float dx, float dy) {
    if (isBroken) return;
    offsetY += dy;
    // The scroll runs to negative x, so sizes are compared. A step that would pass the limit isn't
    // taken; after a new chunk has raised the limit, the next call moves on.
    if (std::abs(offsetX) + std::abs(dx) <= scrollLimit()) {
        offsetX += dx;
    } else {
        reachEnd();
    }

    if (type == MapType::Bonus) {
        RunWorld::specialMapTileVector.followMap(offset());
        RunWorld::specialCrystalVector.followMap(offset());
    } else {
        placeLevel(dy);
    }
    RunWorld::effectVector.followMap(offset());
}

void MyMap::reachEnd() {
    switch (type) {
    case MapType::Bonus: create(-1, -1, type, layer); break;
    case MapType::Endless: create(endlessChunkAt(RunWorld::runingDistance), kRuins, type, layer); break;
    // Puts the map exactly at its end, since the step that led here was not added.
    default: offsetX = -scrollLimit(); RunWorld::stage = RunStage::MapEnd;
    }
}

void MyMap::placeLevel(float dy) const {
    for (AnyElementList* list : RunWorld::levelLists()) list->followMap(offset());
    RunWorld::player->dashWave->followMap(offset());

    // A boss that takes aim, and its shots, keep their height over the ground.
    const Boss* boss = RunWorld::boss;
    // Adds this step's `dy` alone, not the whole offset, because the boss keeps its own position
    // from one call to the next.
    if (boss && boss->state == Boss::State::Charging) RunWorld::boss->setPositionY(boss->getPositionY() + dy);
    for (Bullet* bullet : RunWorld::bulletVector) {
        // Relies on the order of the bullet states: from `Hit` on, a shot no longer follows.
        if (bullet->isFromBoss() && bullet->state < Bullet::State::Hit)
            bullet->setPositionY(bullet->getPositionY() + dy);
    }
}

} // namespace game
