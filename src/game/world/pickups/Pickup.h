#pragma once

#include "game/world/Element.h"

#include <string_view>

namespace game {

/// What coins, magnets and the other small prizes have in common: they can bounce out of a beaten enemy and fly off.
class Pickup : public Element {
public:
    /// Darts to a point of the screen, then up and away.
    void runFadeAction(float x, float y);

protected:
    using Element::Element;

    static constexpr float kGoneX = -100;

    /// For the prizes that are one looping armature, in their layer from the start.
    void showArmature(std::string_view name);
    /// One frame of bouncing to the right. True once it has come to rest.
    bool bounce(float speedX);

private:
    bool isFalling = false;
    int fallSpeed = 18;
    int bounceCount = 0;
};

} // namespace game
