/*
 * Moves the pet around the heroine and plays its rescues. `update` advances one counter that
 * decides between trailing and circling, then starts over. `rescue` keeps its count in `RunState`,
 * while `leave` moves the skeleton inside the pet.
 */
#include "game/world/player/Pet.h"

#include "engine/actions/Actions.h"
#include "game/run/RunState.h"
#include "game/widgets/Motions.h"
#include "game/world/Pictures.h"
#include "game/world/player/PlayerRules.h"

#include <fmt/core.h>

#include <cmath>
#include <string_view>

namespace game {

namespace {

/// The entries of a row of `Pet::actionName`.
enum PetAction { kFollow, kLastRescue };

/// `petOrbit` counts hundredths of a radian. It trails her for three seconds, then circles her for two.
constexpr int kOrbitStep = 5;
constexpr int kCircleFrom = 900;
constexpr int kCircleUntil = 1500;
constexpr double kCircleRadius = 150;

} // namespace

Pet::Pet(int type)
    : type(type), skeleton(addSkeletonFrom(this, "pet", fmt::format("Pet_{}", type + 1), 1, {.scale = 0.0f})) {
    skeleton->setAnimation(actionName[type][kFollow], true);
}

void Pet::appear() {
    skeleton->runAction(popIn());
}

void Pet::update(Vec2 feet) {
    petOrbit += kOrbitStep;
    if (petOrbit >= kCircleFrom && petOrbit <= kCircleUntil) {
        // The circle starts at 900 / 100 + 50 = 59 radians, up and to her left, the side on which
        // the pet trails. It ends at 65, almost a full turn later.
        const double angle = petOrbit / 100.0 + 50;
        setPosition({feet.x + std::cos(angle) * kCircleRadius, feet.y + 80 + std::sin(angle) * kCircleRadius});
        return;
    }
    setPosition(feet + Vec2{-80, PlayerRules::kBodyHeight});
    if (petOrbit > kCircleUntil) petOrbit = 0;
}

void Pet::rescue(Vec2 point) {
    // With two rescues the first compares 1 >= 2 and the pet's usual animation loops on; the
    // second compares 2 >= 2, sets `isPetSaved` and plays the other animation once.
    RunState::isPetSaved = ++RunState::petSavePlayerCount >= rescuePlayerNum[type][0];
    skeleton->setAnimation(actionName[type][RunState::isPetSaved ? kLastRescue : kFollow], !RunState::isPetSaved);
    setPosition(point);
}

void Pet::leave() {
    skeleton->setScaleX(-1);
    skeleton->setAnimation(actionName[type][kFollow], true);
    // The skeleton runs off relative to the pet's node, so a new position for the node does not
    // undo the action.
    skeleton->runAction(moveTo(2, {-2000, 50}));
}

Rect Pet::getRect() const {
    return {getPosition(), skeleton->getContentSize()};
}

void Pet::runFadeAction(float x, float y) {
    runAction(dartAway({x, y}));
}

} // namespace game
