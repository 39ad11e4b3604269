/*
 * Simulates the heroine one frame at a time, so that moves can be scored without playing them.
 * step applies the mana, the chosen move and the motion, then lets ground, walls and the remaining
 * contacts correct the result. Contacts must come with the ground roles first, as step splits them
 * there by binary search. used remembers by id which contacts have been dealt with, so that none
 * pays twice, while score and isDead carry the verdict from frame to frame.
 */
#include "playtest/autopilot/Ghost.h"

#include "game/world/WorldConstants.h"
#include "game/world/player/PlayerRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace playtest {
namespace {

using namespace game::PlayerRules;

constexpr float kBlockedPenalty = 15;
constexpr float kTrapPenalty = 400;
constexpr float kCeilingPenalty = 1;
/// Being pushed this far back is as good as lost, and giving up early keeps the search narrow.
constexpr float kLostX = -20;

bool isGround(Role role) {
    // This leans on the order of Role, where Wall to Pit come first.
    return role <= Role::Pit;
}

/// Foes come with a safety margin, which must not pass for a hit.
bool isSureHit(const Box& weapon, const Contact& foe) {
    return weapon.touches(foe.box.grown(-14));
}

} // namespace

Box Ghost::body() const {
    return {x - kBodyWidth / 2, y, x + kBodyWidth / 2, y + kBodyHeight};
}

bool Ghost::canJump(const Abilities& abilities) const {
    // Only the first jump needs ground: with two jumps, a count of 1 allows one more in the air,
    // but running off an edge at 0 allows none.
    return jumpCount < abilities.jumps && (jumpCount > 0 || isOnGround);
}

bool Ghost::wouldFly(const Abilities& abilities) const {
    // The mana shown on the gauge decides here, not the real mana, which it follows step by step.
    if (!abilities.canFly || manaShown <= kLeastFlyingMana) return false;
    // The ground check is needed because landing leaves the pose at Fall.
    return jumpCount > 1 || (abilities.canFlyFromFall && pose == Pose::Fall && !isOnGround && jumpCount == 0);
}

void Ghost::step(Move move, int frame, const Forecast& forecast, std::span<const Contact> contacts) {
    const Abilities& abilities = forecast.abilities;
    const float speed = forecast.speedAt(frame);
    regainMana(abilities);
    if (move == Move::Up) pressUp(abilities);
    if (move == Move::Dash) dash(abilities);
    advance(speed);

    fallSpeed += isSlowFall ? static_cast<float>(kSlowGravity) : abilities.gravity;
    y -= fallSpeed - jumpSpeed;
    const auto others = std::ranges::partition_point(contacts, isGround, &Contact::role);
    // Ground comes before walls: landing lifts her to the top, and meetWalls then skips the wall
    // she stands on.
    meetGround({contacts.begin(), others});
    meetWalls({contacts.begin(), others});
    if (isDashing()) strikeWithWave(abilities, contacts);
    for (const Contact& contact : std::span(others, contacts.end())) {
        // A crab is run into one frame early.
        const float reach = contact.role == Role::Crab && !isDashing() && !stomps(contact.box, speed) ? speed + 2 : 0;
        if (contact.box.touches(body()) || contact.box.touches(body().moved(reach, 0)))
            meet(contact, speed, frame < forecast.invincibleFrames);
    }

    if (y > forecast.ceiling) score -= kCeilingPenalty;
    if (screenX < kLostX && isBlocked) isDead = true;
}

void Ghost::regainMana(const Abilities& abilities) {
    mana = std::min(mana + abilities.manaPerFrame, abilities.manaCap);
    manaShown += gaugeStep(manaShown, mana);
}

void Ghost::pressUp(const Abilities& abilities) {
    isSlowFall = false;
    if (wouldFly(abilities)) {
        const bool startsFromFall = abilities.canFlyFromFall && pose == Pose::Fall;
        // Starting from a fall costs one payment, and flight that is not free costs another, so 0,
        // 1 or 2 are due.
        const int payments = startsFromFall + !abilities.isFlightFree;
        mana = std::max(0.0f, mana - static_cast<float>(payments) * kFlyCost * abilities.manaCostRate);
        jumpCount = 2;
        launch(kFlySpeed);
    } else if (canJump(abilities)) {
        ++jumpCount;
        launch(kJumpSpeed);
    }
}

void Ghost::launch(float speed) {
    jumpSpeed = speed;
    fallSpeed = 0;
    isOnGround = false;
    pose = Pose::Jump;
}

void Ghost::dash(const Abilities& abilities) {
    mana = std::max(0.0f, mana - kDashCost * abilities.manaCostRate);
    dashCooldown = abilities.dashCooldown;
    dashAge = 0;
    pose = Pose::Dash;
    // The wave's origin is fixed here; strikeWithWave slides it on from there, whatever she does
    // next.
    waveX = body().right + kWaveOffsetX;
    waveY = y + kBodyHeight / 2 + kWaveOffsetY;
}

void Ghost::advance(float speed) {
    x += speed;
    dashCooldown = std::max(dashCooldown - 1, -1.0f);
    if (isDashing()) ++dashAge;
    // isBlocked is still last frame's, as meetWalls runs later. Catching up moves her in the map
    // too, on top of the run's speed.
    if (!isBlocked && screenX + kCatchUpSpeed < game::kRunningX) {
        x += kCatchUpSpeed;
        screenX += kCatchUpSpeed;
    } else if (!isBlocked && screenX > game::kRunningX) {
        screenX -= kPullBackSpeed;
    }

    if (pose == Pose::Run && (fallSpeed > jumpSpeed || !isOnGround)) pose = Pose::Fall;
    if (pose == Pose::Jump && jumpSpeed <= fallSpeed) pose = Pose::Fall;
    if (pose == Pose::Dash && !isDashing()) pose = Pose::Run;
}

bool Ghost::comesDownOn(const Box& box) const {
    const float fall = fallSpeed - jumpSpeed;
    // y already includes this frame's fall, so adding it back gives the height before: at 95 after
    // falling 6, her feet were at 101. They may have been at most kLandingDepth below the top.
    return fall >= 0 && y + kLandingDepth + fall >= box.top;
}

bool Ghost::stomps(const Box& box, float speed) const {
    return box.touches(body()) && comesDownOn(box) && body().right - speed >= box.left &&
           body().left + speed <= box.right;
}

void Ghost::landOn(float top) {
    y = top;
    jumpSpeed = fallSpeed = 0;
    jumpCount = 0;
    isOnGround = true;
    isSlowFall = passesWalls = false;
}

void Ghost::stopAt(float left) {
    const float stop = left - kBodyWidth / 2;
    screenX -= x - stop;
    x = stop;
    score -= kBlockedPenalty;
}

void Ghost::meetGround(std::span<const Contact> contacts) {
    // The contacts are tested against one snapshot and the highest top wins, so their order does
    // not matter. isOnGround keeps last frame's value until the loop is done, because the platform
    // test needs it.
    const Box fallen = body();
    std::optional<float> top;
    for (const Contact& contact : contacts) {
        // She rides a sinking platform a little inside its top.
        if (!contact.box.touches(fallen.moved(0, contact.role == Role::Platform && isOnGround ? -3 : 0))) continue;
        if (contact.role == Role::Pit) isDead = true;
        const bool hasFoothold = fallen.right - kFootholdWidth >= contact.box.left;
        if (contact.role == Role::Floor || (hasFoothold && comesDownOn(contact.box))) {
            top = std::max(top.value_or(contact.box.top), contact.box.top);
        }
    }
    isOnGround = false;
    if (top) landOn(*top);
}

void Ghost::meetWalls(std::span<const Contact> contacts) {
    isBlocked = false;
    if (passesWalls) return;
    for (const auto& [wall, role, id, value, dashValue] : contacts) {
        const Box me = body();
        if (role != Role::Wall || !wall.touches(me) || me.right > wall.right || me.bottom >= wall.top) continue;
        // A wall that reaches more than kHeadRoom below the top of her head stops her from the
        // front; otherwise she has hit its underside and is put just beneath it.
        if (me.top - kHeadRoom > wall.bottom) {
            stopAt(wall.left);
            isBlocked = true;
        } else if (me.right > wall.left) {
            jumpSpeed = fallSpeed = 0;
            y = wall.bottom - kBodyHeight;
        }
    }
}

void Ghost::strikeWithWave(const Abilities& abilities, std::span<const Contact> contacts) {
    // The wave is fast at first and then slows: at progress 0.5 it has covered about 71 percent of
    // dashLength.
    const float progress = static_cast<float>(dashAge - 1) / (kDashFrames + 1);
    const float left = waveX + abilities.dashLength * std::sin(progress * std::numbers::pi_v<float> / 2);
    const Box wave{left, waveY, left + abilities.waveWidth, waveY + abilities.waveHeight};
    for (const Contact& contact : contacts) {
        const bool isFoe = contact.role == Role::Foe || contact.role == Role::Crab;
        if (isFoe && !used[contact.id] && isSureHit(wave, contact)) gain(contact, contact.dashValue);
    }
}

void Ghost::meet(const Contact& contact, float speed, bool isInvincible) {
    // A danger is handled before used is asked and is never marked, so it kills in any frame she
    // touches it without being invincible, dashing or not.
    if (contact.role == Role::Danger) isDead |= !isInvincible;
    if (contact.role == Role::Danger || used[contact.id]) return;
    switch (contact.role) {
    case Role::Prize: gain(contact, contact.value); break;
    case Role::Spring:
    case Role::Trap: meetSpring(contact, speed); break;
    case Role::Crab:
        if (!isDashing() && stomps(contact.box, speed)) {
            gain(contact, contact.value);
            // With two jumps, a count of 1 leaves her one more in the air.
            jumpCount = 1;
            launch(kStompSpeed);
            break;
        }
        [[fallthrough]];
    default:
        // Dashing keeps her alive on any touch of a foe, but the value is earned only by a hit
        // that also reaches the box without its margin.
        if (isDashing() && isSureHit(body(), contact)) gain(contact, contact.dashValue);
        isDead |= !isDashing() && !isInvincible;
    }
}

void Ghost::meetSpring(const Contact& contact, float speed) {
    if (stomps(contact.box, speed)) {
        gain(contact, contact.role == Role::Trap ? -kTrapPenalty : 0);
        if (contact.role == Role::Trap) return;
        jumpCount = 1;
        launch(kSpringSpeed);
        isSlowFall = true;
    } else if (!passesWalls && body().left < contact.box.left && y < contact.box.top) {
        stopAt(contact.box.left);
        // stopAt does not set isBlocked, which step's own check relies on, so being pushed off the
        // screen is tested here too.
        isDead |= screenX < kLostX;
    }
}

void Ghost::gain(const Contact& contact, float value) {
    used[contact.id] = true;
    score += value;
}

} // namespace playtest
