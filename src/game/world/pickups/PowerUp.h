#pragma once

#include "game/world/pickups/Pickup.h"

#include <string_view>

namespace engine {
class Node;
} // namespace engine

namespace game {

/// A prize that is simply gone once it is touched; the run scene knows what each one does. Only the magnet is placed by
/// the shipped maps.
class PowerUp : public Pickup {
public:
    enum class State { Lying = 0, Taken = 1, Gone = 2, Bouncing = 3 };

    void update() override;

    State state = State::Lying;

protected:
    PowerUp(Node* layer, std::string_view armatureName, float bounceSpeedX = 0);

private:
    float bounceSpeedX;
};

/// Pulls coins and notes to the player.
struct Magnet final : PowerUp {
    explicit Magnet(Node* layer) : PowerUp(layer, "obj_magnet", 12) {}
};

/// Keeps the player's speed from falling back.
struct SpeedUp final : PowerUp {
    explicit SpeedUp(Node* layer) : PowerUp(layer, "ojb_speedup", 10) {}
};

/// Weighs the player down.
struct Bag final : PowerUp {
    explicit Bag(Node* layer) : PowerUp(layer, "obj_bag") {}
};

/// Starts a transform.
struct Trans final : PowerUp {
    explicit Trans(Node* layer) : PowerUp(layer, "obj_transformer") {}
};

/// A clock that does nothing.
struct TimeObje final : PowerUp {
    explicit TimeObje(Node* layer) : PowerUp(layer, "obj_time") {}
};

} // namespace game
