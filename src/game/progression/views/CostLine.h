#pragma once

#include "engine/scene/Sprite.h"
#include "game/foundation/Types.h"

namespace engine {
class Label;
}

namespace game {

/// An item's picture, how many of it are needed and, in brackets, how many are held.
class CostLine : public Sprite {
public:
    /// The needed amount stands `indent` right of the picture's middle.
    CostLine(std::string_view picture, float indent);

    /// The needed amount is red when too few are held, unless it is paid already.
    void show(int needed, int held, bool isPaid);

private:
    Label* neededLabel;
    Label* heldLabel;
};

} // namespace game
