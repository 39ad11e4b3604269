/*
 * Picks the crab's award at random when it is made and lets that choose its behaviour. Without an
 * award it walks on until it leaves the screen; with one it walks to a random stopping place and
 * stands there. defeat() can interrupt either, and the crab is Gone when that animation ends.
 */
#include "game/world/hazards/Crab.h"

#include "engine/scene/Build.h"
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/world/RunWorld.h"
#include "game/world/WorldConstants.h"

namespace game {

constexpr float kGoneX = -150;

Crab::Crab(Node* layer) : Element(layer), awardType(static_cast<AwardType>(Globe::getRandom(2))) {
    Globe::getRandom(2); // a gait that no crab uses; the draw keeps a seed's run what it was
    armature = setArmature("obj_crab", {40, 20});
    armature->play(0, true);
    rect.x = 20;
    // The shadow is a child of the armature, drawn behind it, so it moves along and has to be
    // hidden by itself in defeat().
    shadow = addSprite(armature, "gameScene/effects/shadow.png", {.z = -1});
    layer->addChild(this, {.z = 9, .visible = false});
}

void Crab::defeat() {
    state = State::Hit;
    shadow->setVisible(false);
    armature->play(3, false);
}

void Crab::wake() {
    state = awardType == AwardType::Nothing ? State::Walking : State::WalkingIn;
    // The stop is measured from the right edge of the screen: a draw of 100 makes the crab stand
    // 300 from it. The draw is made only for a crab with an award.
    if (state == State::WalkingIn) stopDistance = static_cast<float>(Globe::getRandom(600) + 200);
}

void Crab::update() {
    // This comes before the switch, so a crab that has left the screen takes no further step,
    // whatever it was doing.
    if (screenX() < kGoneX) state = State::Gone;
    switch (state) {
    case State::Waiting:
        if (screenX() < kEnterX) wake();
        break;
    case State::Walking: baseX -= kSpeed; break;
    case State::WalkingIn:
        if (screenX() > stopX()) {
            baseX -= kSpeed;
        } else {
            state = State::Standing;
            armature->play(1, false);
        }
        break;
    case State::Standing:
        // Animation 1 plays once on stopping, and animation 2 then loops for as long as the crab
        // stands.
        if (armature->isComplete()) armature->play(2, true);
        break;
    case State::Hit:
        // Counted when the animation ends, so a crab that scrolls away first is not.
        if (armature->isComplete()) {
            state = State::Gone;
            ++RunWorld::collectCrab;
        }
        break;
    case State::Gone: break;
    }
}

} // namespace game
