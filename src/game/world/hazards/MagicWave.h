#pragma once

#include "game/world/Element.h"

namespace game {

class Effect;

/// A wave that sounds an alert and then races across the screen. No shipped map has one.
class MagicWave final : public Element {
public:
    enum class State { Warning = 0, Running = 1, Gone = 2, Spent = 3 };

    static constexpr float damage = 20;

    explicit MagicWave(Node* layer);

    void update() override;
    void discard() override;

    State state = State::Warning;

private:
    void warn();

    Ref<Effect> warning;
};

} // namespace game
