#pragma once

#include "game/foundation/Types.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace game {

/// A gauge of the HUD's layout: a picture cut off at the right, and perhaps an end piece that slides with the cut.
class HudBar {
public:
    /// Takes the pieces as the layout has them when the bar is full.
    HudBar(Sprite* middle, Node* end = nullptr);

    void show(float share);
    /// The right end of what is shown, in the middle piece's coordinates.
    Vec2 tip() const;

    Sprite* const middle;
    Node* const end;

private:
    Size fullSize;
    float fullEndX = 0;
};

} // namespace game
