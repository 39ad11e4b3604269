/*
 * Drops a boulder to a given height and leaves it there as an obstacle. Once it is near enough it
 * falls a step per update, at a pace set by the player's speed, and raises smoke on landing.
 * smash() starts its last animation, and the stone is Gone when that is complete.
 */
#include "game/world/hazards/HugeStone.h"

#include "game/foundation/Globe.h"
#include "game/world/Pictures.h"
#include "game/world/RunWorld.h"
#include "game/world/player/Player.h"

namespace game {

namespace {

constexpr float kGoneX = -500;
constexpr float kFallX = 1000;
constexpr float kHarmlessTop = 80;

} // namespace

HugeStone::HugeStone(Node* layer, float landY) : Element(layer), landY(landY), armature(setArmature("obj_6_stone")) {
    // The smoke is a hidden child of the stone, made beforehand so that the landing only has to
    // show and play it.
    smoke = addElementArmature(
        armature, "stonesmoke",
        {.at = -armature->getCentre() - Vec2{0, 5}, .z = 1, .anchor = anchor::kBottomLeft, .visible = false});
}

Rect HugeStone::getRect() const {
    return pictureBox(kHarmlessTop);
}

void HugeStone::smash() {
    state = State::Smashed;
    armature->play(2, false);
}

void HugeStone::update() {
    joinLayerWhenNear(1);
    if (screenX() < kGoneX) state = State::Gone;
    if (state == State::Waiting && screenX() < kFallX) {
        armature->play(0, false);
        Globe::playEffect("music/sfx_r_stoneappear.ogg");
        state = State::Falling;
    } else if (state == State::Falling) {
        fall();
    } else if (state == State::Smashed && armature->isComplete()) {
        state = State::Gone;
    }
}

void HugeStone::fall() {
    // The opening animation runs out first; after that, animation 1 is started again each time it
    // ends during the fall.
    if (armature->isComplete()) armature->play(1, false);
    if (baseY > landY) {
        // The faster the run, the faster the fall, so that it is always down before the player is there.
        const double speed = RunWorld::player->speed;
        // At speed 7 the step is 40 an update, at speed 10 about 43 and at speed 28 it is 60.
        baseY = static_cast<float>(baseY - (((speed - 7) / 3 + 7) / 7 + 1) * 20);
        return;
    }
    // The last step can overshoot: from 120 with a landY of 100 and a step of 40, the stone
    // reaches 80, and the next update sets it to 100.
    baseY = landY;
    showAndPlay(smoke);
    state = State::Lying;
}

} // namespace game
