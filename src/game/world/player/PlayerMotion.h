#pragma once

#include "game/foundation/Globe.h"
#include "game/world/player/PlayerRules.h"

namespace game {

/// Where the player is and how she moves. She stays near one x while the map scrolls by `speed`; each frame `fallSpeed`
/// grows by gravity and she drops by `fallSpeed - jumpSpeed`.
struct PlayerMotion {
    static constexpr float gravity = Globe::maxFrame / (Globe::currentFrame - 3);

    float x = 0; ///< of her feet, on the screen
    float y = 0;
    float speed = PlayerRules::kStartSpeed;
    float baseSpeed = PlayerRules::kStartSpeed; ///< without boosts
    float jumpSpeed = 0;
    float fallSpeed = 0;
    float jumpStartSpeed = PlayerRules::kJumpSpeed; ///< may be changed for the next jump alone
    int jumpCount = 0;
    bool isOnGround = false;
    bool isSlowFall = false;
    bool isFlyStarted = false;     ///< Up lifted her in this frame
    bool isBlocked = false;        ///< by a wall
    bool isDropping = false;       ///< in from the bonus stage; the map waits until she lands
    bool isAfterTransform = false; ///< walls let her pass until she lands

    /// Pixels down in this frame; negative while she rises.
    float fall() const { return fallSpeed - jumpSpeed; }
    void applyGravity();
    /// Her feet have met something to stand on.
    void touchDown();
};

inline void PlayerMotion::applyGravity() {
    fallSpeed = static_cast<float>(fallSpeed + (isSlowFall ? PlayerRules::kSlowGravity : gravity));
}

inline void PlayerMotion::touchDown() {
    fallSpeed = jumpSpeed = 0;
    jumpCount = 0;
    isSlowFall = isDropping = isAfterTransform = false;
}

} // namespace game
