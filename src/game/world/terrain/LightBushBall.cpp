/*
 * The constructor queues the whole flight as actions on the picture, and update() merely waits for
 * them to run out before it drops the coin.
 */
#include "game/world/terrain/LightBushBall.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/pickups/Crystal.h"

namespace game {

constexpr float kGoneX = -200;

LightBushBall::LightBushBall(Node* layer, int index) : Element(layer) {
    setPicture(addElementSkeleton(this, "obj_3_lightball"))->setAnimation("Fly", true);
    // Index 0 ends at x 1400 and index 4 at 1160. The three legs add up to 1.2 seconds, the same
    // as the fade beside them.
    auto path = sequence(moveTo(0.2f, {600, 100}), bezierTo(0.5f, {1000, 500}, {300, 500}, {600, 0}),
                         moveTo(0.5f, {1400 - 60 * index, 100}));
    picture->runAction(
        sequence(delay(static_cast<float>(index) * 0.1f), spawn(easeSineIn(std::move(path)), fadeOut(1.2f))));
}

void LightBushBall::update() {
    joinLayerWhenNear(1);
    if (screenX() < kGoneX) state = State::Gone;
    if (state != State::Flying || picture->hasRunningActions()) return;
    state = State::Spent;
    // The actions move the picture and not the element, so the coin needs the picture's own
    // position.
    Crystal::drop(CrystalType::Coin, RunWorld::fgLayer, picturePosition())->fadeInAndGrow();
}

} // namespace game
