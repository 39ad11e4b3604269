/*
 * Hovers until the player comes into a box around the bat, then flies in a straight line until it
 * is 150 past the left edge. A bat marked Spent flies on just the same.
 */
#include "game/world/hazards/Bat.h"

#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/world/RunWorld.h"
#include "game/world/player/Player.h"

#include <cmath>

namespace game {

namespace {

constexpr float kGoneX = -150;
constexpr float kSpeed = 10;
constexpr Vec2 kSight{600, 300};

} // namespace

Bat::Bat(Node* layer) : Element(layer) {
    setArmature("obj_bat_1")->play(0, true);
    layer->addChild(this);
}

void Bat::update() {
    if (state == State::Hovering && isVisible()) takeAim();
    if (screenX() < kGoneX) state = State::Gone;
    if (state != State::Attacking && state != State::Spent) return;
    baseX += kSpeed * std::cos(toRadians(angle));
    baseY += kSpeed * std::sin(toRadians(angle));
}

void Bat::takeAim() {
    const Vec2 gap = getPosition() - Vec2{RunWorld::playerX, RunWorld::playerY};
    // Both distances must be inside the sight: a gap of 500 by 100 starts the attack, one of 500
    // by 350 does not.
    if (std::abs(gap.x) >= kSight.x || std::abs(gap.y) >= kSight.y) return;
    state = State::Attacking;
    Globe::playEffect("music/sfx_r_bat_attack.ogg");
    // The angle is taken once, so the bat does not follow a player who moves away afterwards.
    angle = Globe::getAngle(RunWorld::player->getXY(), getPosition());
}

} // namespace game
