/*
 * Moves a node to a fresh random offset from its starting position at each step of the tween.
 */
#include "game/world/effects/Shake.h"

#include "engine/scene/Node.h"
#include "game/foundation/Globe.h"

#include <memory>

namespace game {

ActionPtr Shake::create(float seconds, float strengthX, float strengthY) {
    return std::make_unique<Shake>(seconds, Vec2{strengthX, strengthY});
}

void Shake::start(Node& node) {
    rest = node.getPosition();
}

void Shake::apply(Node& node, float progress) {
    const Vec2 jolt{fgRangeRand(-strength.x, strength.x), fgRangeRand(-strength.y, strength.y)};
    // Each jolt is added to the resting place, not to the last position, so the jolts never add up
    // to a drift.
    node.setPosition(progress < 1 ? rest + jolt : rest);
}

float fgRangeRand(float min, float max) {
    // The draw is scaled to a share of the range: from -10 to 10, a draw of half the maximum gives
    // about 0.
    return static_cast<float>(Globe::getRandom(0x7fffffff)) * 0x1p-31f * (max - min) + min;
}

} // namespace game
