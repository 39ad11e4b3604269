/*
 * touch() only changes the state and the animation; the next update() releases the lights and
 * moves on to Spent. The animations run on their own, through a listener that follows the touched
 * one with a second idle loop.
 */
#include "game/world/terrain/LightBush.h"

#include "engine/scene/Layer.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/terrain/LightBushBall.h"

#include <string_view>

namespace game {

namespace {

constexpr float kGoneX = -200;
constexpr int kBalls = 5;

} // namespace

LightBush::LightBush(Node* layer) : Element(layer), skeleton(setPicture(addElementSkeleton(this, "obj_3_lightbush"))) {
    skeleton->setAnimation("Idle_1", true);
    skeleton->setCompleteListener([this](std::string_view animation) {
        // The name check keeps other completed animations from switching the loop.
        if (animation == "Touched") skeleton->setAnimation("Idle_2", true);
    });
}

void LightBush::touch() {
    state = State::Touched;
    skeleton->setAnimation("Touched", false);
}

void LightBush::update() {
    joinLayerWhenNear(12);
    if (screenX() < kGoneX) state = State::Gone;
    if (state != State::Touched) return;
    for (int i = 0; i < kBalls; ++i) {
        RunWorld::lightBushBallVector.add(make<LightBushBall>(RunWorld::fgLayer, i))
            ->placeOnScreen(getPosition() + Vec2{0, 50});
    }
    // Leaving Touched at once is what limits one touch to one set of lights.
    state = State::Spent;
}

} // namespace game
