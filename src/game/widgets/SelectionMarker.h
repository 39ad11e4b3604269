#pragma once

#include "engine/scene/Sprite.h"
#include "game/foundation/Types.h"

namespace game {

class Ring;

/// The glowing ring round whatever is selected, with a sparkle that circles inside it by itself.
class SelectionMarker : public Sprite {
public:
    /// Over the front button of a `Ring`.
    static constexpr Vec2 kRingFront{652, 144};
    /// Where its picture and its sparkle are.
    static constexpr std::string_view kUsualFolder = "mainScene/ui";

    explicit SelectionMarker(float glowSeconds = 0.5f, std::string_view folder = kUsualFolder);

    void showSparkle(bool shown) { sparkle->setVisible(shown); }
    /// Makes the sparkle go round by this many whole degrees a frame instead of by the clock.
    void setOrbitDegreesPerFrame(int degrees) { orbitDegreesPerFrame = degrees; }

    /// The two ways to leave: both stop the glow at full opacity first.
    void burstAway();
    void fadeAway();

protected:
    void animate(float seconds) override;

private:
    void leaveWith(ActionPtr action);

    Node* sparkle;
    float orbitAngle = 0;
    int orbitDegreesPerFrame = 0;
    int orbitDegrees = 0;
};

/// The marker of a ring screen: at the ring's front, with itself and its sparkle hidden until the ring has arrived.
SelectionMarker* addRingMarker(Node* screen);
/// Once the ring's first button has flown in, lands the ring, starts the marker's sparkle and says so.
bool landRing(Ring& ring, SelectionMarker* marker);
/// One frame of the ring. Says whether it is at rest, which is when the marker shows.
bool stepRing(Ring& ring, SelectionMarker* marker);

} // namespace game
