#pragma once

#include <optional>
#include <vector>

namespace playtest {

/// A rectangle in map space, by its edges.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool touches(const Box& other) const {
        return left <= other.right && other.left <= right && bottom <= other.top && other.bottom <= top;
    }
    Box moved(float dx, float dy) const { return {left + dx, bottom + dy, right + dx, top + dy}; }
    Box grown(float margin) const { return {left - margin, bottom - margin, right + margin, top + margin}; }
};

/// What meeting a thing does to the heroine.
enum class Role {
    Wall,     ///< carries, blocks and bumps
    Ledge,    ///< only carries
    Platform, ///< a ledge that moves
    Floor,    ///< of the bonus stage: any touch lands her on top
    Pit,      ///< kills even the invincible
    Danger,   ///< knocks out, dashing or not
    Foe,      ///< knocks out unless she dashes
    Crab,     ///< a foe that can be stomped too
    Spring,
    Trap,
    Prize,
};

/// Something ahead, and where it will be in each coming frame.
struct Thing {
    Role role = Role::Prize;
    Box box;
    float value = 0;     ///< of touching or stomping it
    float dashValue = 0; ///< of beating it with a dash
    float driftX = 0, driftY = 0;
    int driftFrom = 0, driftUntil = 0;
    /// When not empty it replaces `box`: one entry a frame, and the thing is absent where there is none.
    std::vector<std::optional<Box>> track;

    std::optional<Box> boxAt(int frame) const;
};

/// What the heroine can do in this run.
struct Abilities {
    int jumps = 2;
    bool canFly = true;
    bool canFlyFromFall = true;
    bool canDash = true;
    bool isFlightFree = false;
    float gravity = 0;
    float manaCostRate = 1;
    float manaPerFrame = 0;
    float manaCap = 0;
    float dashCooldown = 0;
    float dashLength = 0;
    float waveWidth = 0, waveHeight = 0;
};

/// The stretch of the run that the planner searches. Frame 1 is the next one.
struct Forecast {
    int frames = 0;
    float speed = 0;
    int speedUpFrame = 0; ///< from this frame on the speed is `laterSpeed`
    float laterSpeed = 0;
    int invincibleFrames = 0;
    float ceiling = 0; ///< flying higher leaves the screen, which gains nothing
    Box star;          ///< the next one, if it is within these frames
    Abilities abilities;
    std::vector<Thing> things;

    float speedAt(int frame) const { return frame < speedUpFrame ? speed : laterSpeed; }
};

} // namespace playtest
