#pragma once

#include "game/world/Element.h"
#include "game/world/effects/EffectId.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class MyArmature;

/// A piece of visual feedback. Some stand in the map and play once; the others are put on the player or the boss by
/// whoever uses them. `RunWorld::createEffect` makes them all.
class Effect final : public Element {
public:
    enum class State { Live, Gone };

    Effect(EffectId id, Node* layer);

    void update() override;
    void followMap(Vec2 offset) override;

    /// Does nothing for an effect without an armature.
    void play(int animation, bool loop);
    bool isComplete() const;
    /// Ends the effect, and its particles with it.
    void removeParticle();

    const EffectId id;
    State state = State::Live;

private:
    MyArmature* armature = nullptr;
    ParticleSystem* particle = nullptr;
    bool standsInMap = true;
    bool endsWithAnimation = false;
};

} // namespace game
