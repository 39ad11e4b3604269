#pragma once

#include "game/world/Element.h"

#include <string_view>

namespace game {

class MyArmature;

/// What an angel drops: it falls until it meets ground, and there its second animation starts.
class AngelLoad : public Element {
public:
    enum class State { Falling = 1, Lying = 2, Bursting = 3, Gone = 4 };

    State state = State::Falling;

protected:
    AngelLoad(Node* layer, std::string_view armatureName, Size trim = {});
    void fall();

    MyArmature* armature;
};

} // namespace game
