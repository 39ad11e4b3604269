#pragma once

#include "engine/scene/Layer.h"
#include "game/foundation/Types.h"

namespace game {

/// The show of a summoning, over the whole screen: the pet swoops round the summoner's staff, lands and frolics until
/// it is sent to its place.
class PetFlight : public Layer {
public:
    explicit PetFlight(int character);

    /// The screen has darkened, and the flight can start.
    bool isReady() const;
    void takeOff();
    bool hasLanded() const { return !carrier->hasRunningActions(); }
    void frolic();
    /// Clears the stage and flies the pet to a point of the screen.
    void sendTo(Vec2 destination);
    bool hasArrived() const { return !pet->hasRunningActions(); }

private:
    Node* dimming;
    Node* keyHint;
    Node* summoner;
    Node* carrier;
    Node* trail;
    Node* pet;
};

} // namespace game
