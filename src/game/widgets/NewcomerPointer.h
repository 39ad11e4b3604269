#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

/// Shows a newcomer which ring button to press: the screen is dimmed, a sunburst shines behind the ring's front and an
/// arrow bobs above it. The screen lifts the button to `kButtonZ` after each step of its ring.
class NewcomerPointer {
public:
    static constexpr int kButtonZ = 12;

    explicit NewcomerPointer(Node* screen);
    void hide();

private:
    Node* dimming;
    Node* sunburst;
    Node* arrow;
};

} // namespace game
