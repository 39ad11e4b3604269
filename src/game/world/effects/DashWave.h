#pragma once

#include "game/world/Element.h"

namespace game {

/// The shock wave that runs ahead of a dash and beats what it meets. Between dashes it waits unseen at the player's
/// front.
class DashWave final : public Element {
public:
    enum class State { Idle = 0, Running = 1 };

    explicit DashWave(Node* layer);

    void update() override;
    Rect getRect() const override { return pictureBox(); }
    void followMap(Vec2 offset) override;

    void launch(float distance);
    bool isMoving() const { return picture->hasRunningActions(); }
    /// From 0 at its start to 1 at its end.
    float fadedShare() const { return 1 - static_cast<float>(picture->getOpacity()) / kOpaque; }
    bool hits(const Rect& target) const { return state == State::Running && getRect().intersects(target); }

    State state = State::Idle;
};

} // namespace game
