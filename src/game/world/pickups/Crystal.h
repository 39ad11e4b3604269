#pragma once

#include "game/world/pickups/Pickup.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace game {

enum class CrystalType { Coin = 0, BigCoin = 1, HugeCoin = 2, Flying = 3, Cake = 4 };

/// A coin, or what a coin can turn into.
class Crystal final : public Pickup {
public:
    enum class State { Lying = 0, Taken = 1, Gone = 2, TakingOff = 3, DriftingBack = 4, Thrown = 5, Bouncing = 6 };

    Crystal(CrystalType type, Node* layer);
    void update() override;

    /// A new coin at a point of the screen, among the level's live coins.
    static Crystal* drop(CrystalType type, Node* layer, Vec2 point);
    /// Ten coins that fly out of `point` into a ring, whose centre counts from that point.
    static void dropRing(Node* layer, Vec2 point, Vec2 centre);

    /// Slides the picture away from the node. Until it arrives only a magnet takes the coin.
    void throwTo(Vec2 offset, float seconds);
    void fadeInAndGrow();
    /// How many plain coins it is worth.
    float worth() const;

    CrystalType type;
    State state = State::Lying;
    bool isMagnetized = false;
    bool isMagnetShake = false;
    bool isCakeCoin = false; ///< turns into a cake when it comes into view

private:
    void updateShake();
    void checkSkin();
    void turnIntoCake();
    void updateFlight();

    Sprite* sprite = nullptr; ///< the flying crystal has an armature instead
    bool isSkinChecked = false;
    float speed = 0;
};

} // namespace game
