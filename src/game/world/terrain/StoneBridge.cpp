/*
 * Shows one piece of bridge, and only the kWeakPiece kind ever leaves Standing on its own. It
 * cracks when screenX falls below 900, then sinks until it touches a deadly tile.
 */
#include "game/world/terrain/StoneBridge.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/world/RunWorld.h"
#include "game/world/map/MapTile.h"

namespace game {

namespace {

constexpr float kGoneX = -200;
constexpr float kCollapseX = 900;
constexpr int kCrackAnimation = 4;
constexpr int kWeakPiece = 6;
constexpr int kSinkAnimation = 7;
constexpr float kSinkStep = 20;

} // namespace

StoneBridge::StoneBridge(int animation, int z, Node* layer)
    : Element(layer), animation(animation), layerZ(z), armature(setArmature("obj_3_road2")) {
    armature->play(animation, false);
}

void StoneBridge::update() {
    joinLayerWhenNear(layerZ);
    if (screenX() < kGoneX) state = State::Gone;
    if (state == State::Collapsing) collapse();
    // Tested after the collapse step, so collapse() first runs on the frame after the crack
    // animation has begun.
    if (state == State::Standing && animation == kWeakPiece && screenX() < kCollapseX) startCollapse();
}

void StoneBridge::startCollapse() {
    state = State::Collapsing;
    armature->play(kCrackAnimation, false);
    // As a child of the piece, the arrow sinks with it; one blink takes 0.4 seconds.
    addSprite(this, "mainScene/ui/arrowTips.png", {.at = {80, 150}})->runAction(loop(fadeIn(0.2f), fadeOut(0.2f)));
    Globe::playEffect("music/sfx_r_bridgecrash.ogg");
}

void StoneBridge::collapse() {
    // The first completion is the crack's. Each later one is the sinking animation's, which starts
    // again, so the piece drops 20 per round and not per frame.
    if (armature->isComplete()) {
        armature->play(kSinkAnimation, false);
        baseY -= kSinkStep;
    }
    RunWorld::tileVector.forEachTouching(getRect(), [this](const MapTile& tile) {
        if (tile.isDeadly()) state = State::Gone;
    });
}

} // namespace game
