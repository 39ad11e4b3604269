#pragma once

#include "engine/scene/Build.h"
#include "game/foundation/MyArmature.h"
#include "game/home/rules/DrawCursor.h"

namespace game {

/// The three buttons above the offer, with the draw's price and the wait for the next free one.
class DrawButtons {
public:
    static constexpr Vec2 kDrawPlace{680, 510};

    explicit DrawButtons(Node* panel);

    /// Call each frame: it also keeps the draw button moving.
    void select(std::optional<DrawButton> button);
    void showCredits(int count);
    /// With no wait, the draw is free.
    void showWait(int seconds);
    void liftDrawButton(int z) { drawButton->setZOrder(z); }

private:
    MyArmature* drawButton;
    Node* marker;
    Label* credits;
    Node* token;
    Node* freeLabel;
    Label* waitLabel;
};

} // namespace game
