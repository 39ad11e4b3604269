#pragma once

#include "engine/actions/Action.h"
#include "game/foundation/Types.h"

namespace game {

/// Jolts a node about the place where it stood, and puts it back at the end.
class Shake final : public Tween {
public:
    static ActionPtr create(float seconds, float strengthX, float strengthY);
    static ActionPtr create(float seconds, float strength) { return create(seconds, strength, strength); }
    ActionPtr reverse() const { return create(static_cast<float>(getDuration()), -strength.x, -strength.y); }

    Shake(float seconds, Vec2 strength) : Tween(seconds), strength(strength) {}
    void start(Node& node) override;

private:
    void apply(Node& node, float progress) override;

    Vec2 strength;
    Vec2 rest;
};

/// A random number from `min` up to `max`.
float fgRangeRand(float min, float max);

} // namespace game
