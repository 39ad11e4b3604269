/*
 * Holds the flame in the air until its screen x is below 960, then lowers it by 10 an update until
 * it touches a tile. The landing plays the igniting animation once, and the burning one loops
 * after it until the flame has scrolled away.
 */
#include "game/world/hazards/DarkFlame.h"

#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/world/RunWorld.h"
#include "game/world/map/MapTile.h"

namespace game {

namespace {

constexpr float kGoneX = -200;
constexpr float kFallX = 960;
constexpr float kFallSpeed = 10;

} // namespace

DarkFlame::DarkFlame(Node* layer) : Element(layer), armature(setArmature("obj_4_fire", {0, 80})) {
    armature->play(0, true);
}

float DarkFlame::restingY(float groundTop) const {
    // With a ground top of 200 and an armature 120 high, the flame rests at 300, sunk 20 below its
    // full height.
    return groundTop + armature->getHeight() - 20;
}

void DarkFlame::update() {
    joinLayerWhenNear(9);
    if (screenX() < kGoneX) state = State::Gone;
    if (state == State::Waiting && screenX() < kFallX) {
        fall();
    } else if (state == State::Igniting && armature->isComplete()) {
        armature->play(2, true);
        state = State::Burning;
    }
}

void DarkFlame::fall() {
    if (isMapHeld()) return;
    baseY -= kFallSpeed;
    RunWorld::tileVector.forEachTouching(getRect(), [this](const MapTile& tile) {
        baseY = restingY(tile.rect.top());
        state = State::Igniting;
    });
    // The callback may run for several tiles, so it only records the landing; the sound and the
    // animation start here, once.
    if (state != State::Igniting) return;
    Globe::playEffect("music/sfx_r_flame.ogg");
    armature->play(1, false);
}

} // namespace game
