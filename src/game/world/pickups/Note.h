#pragma once

#include "game/world/Element.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

/// A music note. Taken, it bursts and sends a trail of sparks to the energy bar.
class Note final : public Element {
public:
    enum class State { Lying = 0, Taken = 1, Gone = 2 };

    /// `type` is the armature's animation, 0 or 1.
    Note(int type, Node* layer);

    void update() override;
    void discard() override;

    void take();
    /// Flies the note itself to the energy bar, as one that comes out of a chest does.
    void runFadeAction();

    State state = State::Lying;

private:
    void startTrail();

    Ref<ParticleSystem> trail;
};

} // namespace game
