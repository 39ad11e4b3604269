#pragma once

#include "engine/scene/Sprite.h"
#include "game/foundation/Types.h"

namespace engine {
class Label;
class Skeleton;
} // namespace engine

namespace game {

/// A costume's name, state and bonuses, beside the heroine running in it.
class DressBoard : public Sprite {
public:
    explicit DressBoard(int character);

    /// A closed costume shows as a shadow, with the stones that it still needs.
    void show(int dress, bool isWorn);

private:
    int character;
    Sprite* title;
    Label* status;
    Label* bonuses = nullptr;
    Skeleton* preview = nullptr;
};

} // namespace game
