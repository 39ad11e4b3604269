#pragma once

#include "game/world/Element.h"
#include "game/world/map/HallKind.h"

namespace engine {
class Skeleton;
} // namespace engine

namespace game {

class MyArmature;

/// A piece of scenery: ground art, a tree, a house, or a trigger that starts the wind or an earthquake. What the
/// player's touch does to some of them is the run scene's business.
class Hall final : public Element {
public:
    enum class State { Idle = 0, Gone = 1, Sinking = 4, Rising = 5 };

    /// An attack sign moves against the scroll, to stay longer within reach.
    static constexpr float kSignDrift = 2;

    /// A kind that is drawn in front of the player goes to the foreground layer instead of `layer`.
    Hall(Node* layer, HallKind kind);

    void update() override;
    Rect getRect() const override;
    void followMap(Vec2 offset) override;

    /// Starts a falling fire up and to the right of where it will strike. `chunkOrigin` is its chunk's left edge.
    void aimFireAt(Vec2 point, float chunkOrigin);
    /// Dips a water rock, with a splash.
    void sink();

    const HallKind kind;
    State state = State::Idle;

    static inline int earthquakeSoundId = 0;

private:
    enum class FireState { Falling, Striking, Burning };

    void buildVisual(const HallLook& look);
    void addSplash();
    void updateIdle();
    void updateSpray();
    void updateFire();

    int layerZ = 0;
    MyArmature* armature = nullptr; ///< the piece itself, or a water rock's splash
    Skeleton* skeleton = nullptr;
    float bobSpeed = 0;
    Vec2 target;
    float fireOrigin = 0;
    FireState fireState = FireState::Falling;
};

} // namespace game
