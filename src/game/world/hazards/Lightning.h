#pragma once

#include "game/world/Element.h"

namespace game {

class MyArmature;

enum class LightningType { Distant = 0, Near = 1 };

/// A stroke of the night storm: a bolt that lights the far sky, or a near flash that whitens the screen and shows the
/// stars.
class Lightning final : public Element {
public:
    enum class State { Waiting = 0, Striking = 1, Flashed = 2, Gone = 3 };

    Lightning(LightningType type, Node* layer);
    void update() override;

    State state = State::Waiting;

private:
    void strikeFar();
    void flashNear();

    MyArmature* armature = nullptr; ///< the distant bolt
};

} // namespace game
