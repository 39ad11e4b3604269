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

private:
    std::array<Sprite*, 2> nearPair{};
    std::array<Sprite*, 2> farPair{};
    float nearX = 0;
    float farX = 0;
};

} // namespace game
