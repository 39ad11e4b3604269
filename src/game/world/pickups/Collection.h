#pragma once

#include "game/world/Element.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace game {

/// One of a level's two stars. It lives on the HUD's layer, where it stays once it is taken; so it is never erased.
class Collection final : public Element {
public:
    enum class State { OnMap = 0, Taken = 1, Arrived = 2, OffScreen = 3, Thrown = 4 };

    static constexpr int kStarsPerLevel = 2;
    /// How far a beaten enemy throws it.
    static constexpr Vec2 kThrow{500, 0};

    Collection();

    void update() override;
    void followMap(Vec2 offset) override;

    /// Whether the player has star `index` of the level being played. Further stars of a map have no flag.
    static bool isCollected(int index);
    /// Also hides a star that the player already has.
    void setStarIndex(int index);
    /// Hides it for the bonus stage, and shows it again if it was shown before.
    void setAway(bool isAway);

    void throwOut();
    bool canBeTaken() const;
    /// Counts the star, if it is new, and flies it to its slot of the HUD.
    void take();

    State state = State::OnMap;
    int starIndex = 0;
    bool isAlreadyOwned = false;

private:
    ParticleSystem* particle;
};

} // namespace game
