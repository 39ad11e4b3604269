#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

/// The up-and-down travel of a platform, apart from its node.
struct PlatformMotion {
    enum class Phase { Rising = 0, AtTop = 1, Sinking = 2, AtBottom = 3 };

    static constexpr float speed = 1.5f;

    /// The height one frame after `y`.
    float step(float y);

    float startY = 0;
    float distance = 0; ///< half the travel
    Phase phase = Phase::Rising;
    int counter = 0;
};

/// A floating slab that rises and sinks about its place in the map.
class Platform final : public Element {
public:
    enum class State { Waiting = 0, Moving = 1, Gone = 2 };

    /// `type` picks the picture.
    Platform(Node* layer, int type, float startY, int distance);

    void update() override;
    Rect getRect() const override;

    /// Where the feet of a player who stands on it belong. On the way down that is a little inside, to keep the
    /// contact.
    float standingY() const;
    float width() const { return picture->getWidth(); }

    State state = State::Waiting;
    PlatformMotion motion;
    bool isLanded = false;

private:
    MyArmature* armature;
};

} // namespace game
