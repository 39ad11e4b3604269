/*
 * Moves the drop 5 left and its own fixed speed down each frame until its box touches a tile. Then
 * the picture gives way to a splash, and the element stays until that has played out.
 */
#include "game/world/terrain/RainDrop.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/map/MapTile.h"

namespace game {

namespace {

constexpr float kGoneEdge = -50;
constexpr float kSlant = 5;

} // namespace

RainDrop::RainDrop(Node* layer) : Element(layer), fallSpeed(static_cast<float>(Globe::getRandom(5) + 10)) {
    setPicture(addSprite(this, elementPicture("Obj_5_rain"), {.anchor = anchor::kBottomLeft, .scale = 0.1f}));
    splash = addElementArmature(this, "obj_5_splash",
                                {.at = {0, 10}, .anchor = anchor::kCentre, .scale = 0.2f, .visible = false});
}

void RainDrop::update() {
    joinLayerWhenNear(2);
    // The splash exists from the start but is hidden and not yet played, so its completion counts
    // only in Splashing.
    const bool hasSplashed = state == State::Splashing && splash->isComplete();
    if (hasSplashed || screenX() < kGoneEdge || getPositionY() < kGoneEdge) state = State::Gone;
    if (state != State::Falling) return;

    baseY -= fallSpeed;
    baseX -= kSlant;
    // The body can run for more than one tile in a frame; each pass sets the same state and starts
    // the splash again.
    RunWorld::tileVector.forEachTouching(getRect(), [this](const MapTile&) {
        state = State::Splashing;
        picture->setVisible(false);
        showAndPlay(splash);
    });
}

} // namespace game
