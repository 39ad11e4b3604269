#pragma once

#include "game/foundation/Types.h"

#include <array>

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace game {

/// The ground and the sky of the bonus stage.
class BonusBackdrop {
public:
    explicit BonusBackdrop(Node* layer);
    void update(float mapSpeedX);
    /// The next visit starts at the left edge of the ground picture.
    void rewind() { notePowerBgNearX = 0; }

private:
    std::array<Sprite*, 2> nearPair{};
    std::array<Sprite*, 2> farPair{};
    float notePowerBgNearX = 0;
    float notePowerBgFarX = 0;
};

} // namespace game
