/*
 * Settles the player's height and footing against tiles, platforms and the tiles of the special
 * map. collisionWithTiles must run before collisionWithPlatform: it applies gravity and clears
 * isOnGround, which a platform may then set again. Corrected positions are written to World as
 * well as to the player, because later steps of the frame read them there.
 */
#include "game/run/collisions/GroundCollisions.h"

#include "game/foundation/Globe.h"
#include "game/run/collisions/Touching.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"
#include "game/world/effects/Effect.h"
#include "game/world/effects/EffectId.h"
#include "game/world/map/MapTile.h"
#include "game/world/map/MyMap.h"
#include "game/world/player/Player.h"
#include "game/world/player/PlayerRules.h"
#include "game/world/terrain/Platform.h"
#include "game/world/terrain/Road.h"

#include <utility>

namespace game {

namespace {

using World = RunWorld;

void moveToHeight(Player& player, float y) {
    // Both copies must change together, since updateMapMove later moves the player from
    // World::playerY.
    World::playerY = y;
    player.setXY(player.x, y);
}

bool landsOn(const Player& player, const Rect& body, const Rect& ground) {
    // With the map at offset 0 it is enough that she is not rising; otherwise she must come down
    // onto the top edge.
    const bool fromAbove = World::mapUtils->offsetY == 0 ? player.fall() >= 0 : comesDownOn(body, ground.top());
    // Her front edge has to reach kFootholdWidth past the ground's left edge, so a bare touch of
    // the corner does not hold her.
    return fromAbove && body.right() - PlayerRules::kFootholdWidth >= ground.left();
}

void perish(Player& player) {
    // Several deadly tiles can be touched in one pass; this keeps the splash and the stage change
    // to one.
    if (player.stage == PlayerStage::Dead) return;
    if (SelectMapScene::mapIndex == kSeashore || SelectMapScene::mapIndex == kFireflyForest) {
        World::createEffect(EffectId::Splash, player.x - 70, player.y);
    }
    player.setStage(PlayerStage::Dead);
}

void land(Player& player) {
    // Taken once, so that being lifted onto one tile does not alter the test of the next.
    const Rect body = player.getRect();
    // Footing must be earned again each frame; the old value tells a landing from a run along the
    // ground.
    const bool wasOnGround = std::exchange(player.isOnGround, false);
    World::tileVector.forEachTouching(body, [&](const MapTile& tile) {
        // Tested before landsOn, so a deadly tile kills from any side.
        if (tile.isDeadly()) return perish(player);
        if ((tile.road && tile.road->isAppearing()) || !landsOn(player, body, tile.rect)) return;
        // Stepping onto the road from other ground does not make it sink, only coming down on it.
        if (tile.road && !wasOnGround) tile.road->state = Road::State::Sinking;
        player.touchDown();
        player.isOnGround = true;
        moveToHeight(player, tile.rect.top());
    });
}

/// Only the column that her front edge is in can stop her or bump her head.
bool isInTheWay(const Player& player, const MapTile& tile) {
    return tile.type == MapTileType::Solid && player.getRect().right() <= tile.rect.right();
}

void stopAtWalls(Player& player) {
    const Rect body = player.getRect().movedBy({World::mapBeMoveSpeed, 0});
    World::tileVector.forEachTouching(body, [&](const MapTile& tile) {
        const Rect& wall = tile.rect;
        if (!isInTheWay(player, tile) || body.left() >= wall.left()) return;
        // Standing on top of the block, or passing with no more than the head room overlapping its
        // underside, does not count as running into it.
        if (body.bottom() >= wall.top() || body.top() - PlayerRules::kHeadRoom <= wall.bottom()) return;
        // Her x is the middle of the body: a wall at 500 and a width of 80 put her at 460.
        World::playerX = wall.left() - body.width / 2;
        player.setXY(World::playerX, player.y);
        player.isBlocked = true;
    });
}

void bumpCeilings(Player& player) {
    const Rect body = player.getRect();
    World::tileVector.forEachTouching(body, [&](const MapTile& tile) {
        // A wall that has just stopped her may overlap her by a rounding error, and is no ceiling.
        if (!isInTheWay(player, tile) || body.bottom() >= tile.rect.bottom() ||
            body.right() <= tile.rect.left() + 0.01f)
            return;
        // Both speeds are cleared so that she starts to fall from here instead of pushing on
        // upward.
        player.jumpSpeed = player.fallSpeed = 0;
        moveToHeight(player, tile.rect.bottom() - body.height);
    });
}

} // namespace

void updateTile() {
    World::tileVector.update(World::mapUtils->offset());
}

void updateSpecialMapTile() {
    World::specialMapTileVector.update(World::specialMapUtils->offset());
}

void collisionWithTiles() {
    Player& player = *World::player;
    player.applyGravity();
    // A positive fall lowers her: height 200, fall 6 and map speed 2 give 196.
    moveToHeight(player, World::playerY - player.fall() + World::mapSpeedY);
    player.isBlocked = false;
    if (player.isReviveTransformPending) {
        player.isOnGround = false; // she falls through everything, to be caught by her transform
        return;
    }
    land(player);
    // In these states she can still land, but walls and ceilings do not stop her.
    if (player.isDropping || player.isAfterTransform || player.isNotePower) return;
    stopAtWalls(player);
    bumpCeilings(player);
}

void collisionWithPlatform() {
    Player& player = *World::player;
    if (player.isReviveTransformPending) return;
    forEachTouched(World::platformVector, [&](Platform& platform) {
        if (!landsOn(player, player.getRect(), platform.getRect())) return;
        // The sound belongs to the first landing on each platform, as the flag stays set
        // afterwards.
        if (!std::exchange(platform.isLanded, true)) Globe::playEffect("music/sfx_r_land.ogg");
        player.touchDown();
        player.isOnGround = true;
        moveToHeight(player, platform.standingY());
    });
}

void collisionWithSpecialMapTile() {
    Player& player = *World::player;
    player.applyGravity();
    // No vertical map speed is added, because updateOther moves the special map only sideways.
    moveToHeight(player, World::playerY - player.fall());
    const bool wasOnGround = std::exchange(player.isOnGround, false);
    World::specialMapTileVector.forEachTouching(player.getRect(), [&](const MapTile& tile) {
        // There is no landsOn test here: touching a tile from any side puts her on top of it.
        player.touchDown();
        player.isOnGround = true;
        moveToHeight(player, tile.rect.top());
    });
    // Compared with the previous footing, so the sound marks a landing and does not repeat while
    // she runs.
    if (player.isOnGround && !wasOnGround) Globe::playEffect("music/sfx_r_land.ogg");
}

} // namespace game
