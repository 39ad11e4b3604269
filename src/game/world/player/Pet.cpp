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

constexpr std::string_view kFollowAnimation = "paobu";
constexpr std::string_view kLastRescueAnimation = "tuozhuai";

/// `orbit` counts hundredths of a radian. It trails her for three seconds, then circles her for two.
constexpr int kOrbitStep = 5;
constexpr int kCircleFrom = 900;
constexpr int kCircleUntil = 1500;
constexpr double kCircleRadius = 150;

} // namespace

Pet::Pet(int type) : type(type), skeleton(addSkeletonFrom(this, "pet", fmt::format("Pet_{}", type + 1), 1, {.scale = 0.0f})) {
    skeleton->setAnimation(kFollowAnimation, true);
}

void Pet::appear() {
    skeleton->runAction(popIn());
}

void Pet::follow(Vec2 feet) {
    orbit += kOrbitStep;
    if (orbit >= kCircleFrom && orbit <= kCircleUntil) {
        const double angle = orbit / 100.0 + 50;
        setPosition({feet.x + std::cos(angle) * kCircleRadius, feet.y + 80 + std::sin(angle) * kCircleRadius});
        return;
    }
    setPosition(feet + Vec2{-80, PlayerRules::kBodyHeight});
    if (orbit > kCircleUntil) orbit = 0;
}

void Pet::rescue(Vec2 point) {
    RunState::isPetSaved = ++RunState::petSavePlayerCount >= rescuePlayerNum[type][0];
    skeleton->setAnimation(RunState::isPetSaved ? kLastRescueAnimation : kFollowAnimation, !RunState::isPetSaved);
    setPosition(point);
}

void Pet::leave() {
    skeleton->setScaleX(-1);
    skeleton->setAnimation(kFollowAnimation, true);
    skeleton->runAction(moveTo(2, {-2000, 50}));
}

Rect Pet::getRect() const {
    return {getPosition(), skeleton->getContentSize()};
}

void Pet::runFadeAction(float x, float y) {
    runAction(dartAway({x, y}));
}

} // namespace game
