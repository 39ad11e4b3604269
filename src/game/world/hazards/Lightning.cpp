/*
 * Sets off one stroke when its place in the map comes within 1000 of the screen's left edge. A
 * distant stroke plays its own bolt and lights the sky layer, and is Gone when the bolt is
 * complete. A near one has no picture and works only on the shared flash layer, then waits as
 * Flashed until it scrolls away.
 */
#include "game/world/hazards/Lightning.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "game/foundation/Globe.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"

#include <fmt/core.h>

namespace game {

namespace {

constexpr float kGoneX = -200;
constexpr float kStrikeX = 1000;

constexpr Placement kLit{.opacity = kOpaque, .visible = true};

/// The blinking may have ended on a dark frame.
void onFlashEnd() {
    RunWorld::nearLayerColor->place(kLit);
}

} // namespace

Lightning::Lightning(LightningType type, Node* layer) : Element(layer) {
    // Drawn for both types though only the distant bolt uses it, so either type takes one number
    // from the random sequence here.
    const int variant = Globe::getRandom(2);
    if (type == LightningType::Distant)
        armature = addElementArmature(this, fmt::format("Lighting{}", variant + 1), {.visible = false});
}

void Lightning::update() {
    joinLayerWhenNear(0);
    if (screenX() < kGoneX || (state == State::Striking && armature->isComplete())) state = State::Gone;
    if (state != State::Waiting || screenX() >= kStrikeX) return;

    Globe::playEffect("music/sfx_r_lighting_distance.ogg");
    // Only a distant stroke was given an armature, so the pointer stands for the type.
    if (armature) {
        strikeFar();
    } else {
        flashNear();
    }
}

void Lightning::strikeFar() {
    state = State::Striking;
    RunWorld::isDistanceFlash = true;
    showAndPlay(armature);
    if (Node* sky = RunWorld::distanceLayerColor) sky->runAction(sequence(fadeIn(0.2f), fadeOut(2)));
}

void Lightning::flashNear() {
    state = State::Flashed;
    Node* flash = RunWorld::nearLayerColor;
    if (!flash) return;
    // Near strokes share this layer, and an earlier one may still be fading it; two sets of
    // actions would fight over its opacity.
    flash->stopAllActions();
    flash->place(kLit);
    // After 3 to 5 blinks within a second, the layer is set fully lit so that the fade has
    // something to fade from.
    flash->runAction(sequence(blink(1, Globe::getRandom(3) + 3), call(onFlashEnd), fadeOut(2)));
}

} // namespace game
