#pragma once

#include "playtest/autopilot/Forecast.h"

#include <bitset>
#include <span>

namespace playtest {

enum class Move : unsigned char { None, Up, Dash };

/// A thing of the forecast as it stands in one frame.
struct Contact {
    Box box;
    Role role;
    int id; ///< its bit in `Ghost::used`
    float value;
    float dashValue;
};

/// A small copy of the heroine that the planner sends into possible futures. It moves by the game's rules, in the
/// game's order, but in map space and without the camera.
struct Ghost {
    enum class Pose : unsigned char { Run, Jump, Dash, Fall };
    static constexpr int kMostUsable = 512;
    static constexpr int kDashFrames = 29;

    float x = 0, y = 0;
    float screenX = 0;
    float jumpSpeed = 0, fallSpeed = 0;
    float mana = 0, manaShown = 0;
    float dashCooldown = 0;
    int dashAge = kDashFrames;
    float waveX = 0, waveY = 0; ///< where the last dash's wave set out
    int jumpCount = 0;
    Pose pose = Pose::Run;
    bool isOnGround = false;
    bool isSlowFall = false;
    bool isBlocked = false;
    bool passesWalls = false;
    bool isDead = false;
    float score = 0;
    std::bitset<kMostUsable> used; ///< prizes taken, foes beaten, springs sprung

    /// One running frame. `contacts` holds everything near enough to matter, ground first.
    void step(Move move, int frame, const Forecast& forecast, std::span<const Contact> contacts);

    bool wouldFly(const Abilities& abilities) const;
    bool canJump(const Abilities& abilities) const;
    bool isDashing() const { return dashAge < kDashFrames; }
    Box body() const;

private:
    void regainMana(const Abilities& abilities);
    void pressUp(const Abilities& abilities);
    void dash(const Abilities& abilities);
    void advance(float speed);
    void launch(float speed);
    void meetGround(std::span<const Contact> contacts);
    void meetWalls(std::span<const Contact> contacts);
    void meet(const Contact& contact, float speed, bool isInvincible);
    void meetSpring(const Contact& contact, float speed);
    void strikeWithWave(const Abilities& abilities, std::span<const Contact> contacts);
    bool comesDownOn(const Box& box) const;
    bool stomps(const Box& box, float speed) const;
    void landOn(float top);
    void stopAt(float left);
    void gain(const Contact& contact, float value);
};

} // namespace playtest
