#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Types.h"

#include <array>

namespace engine {
class Label;
class Layer;
class Node;
} // namespace engine

namespace game {

class MyArmature;

enum class Potion { Invincibility = 0, Magic = 1, Sprint = 2 };

/// The three potions on offer at the start of an endless run.
class EndlessItemBar {
public:
    explicit EndlessItemBar(Node* parent);

    /// While it fades in or out, and once it is gone, the keys steer the player.
    bool canSelectEndlessItem() const;
    /// A potion has been taken, and the bar takes no other.
    bool isLocked() const { return endlessItemKeyLock; }

    /// Pays for a potion out of the stock, or else in star diamonds. False if neither will do.
    bool take(Potion potion);
    /// Fades the bar away. It may be asked again and again.
    void releaseEndlessItemSelectBg();
    void releaseWhenStill();

private:
    struct Slot {
        Label* count;
        MyArmature* chooseEffect;
    };

    Slot addSlot(int potion);

    Ref<Layer> endlessItemSelectBgLayer;
    std::array<Slot, 3> slots{};
    bool endlessItemKeyLock = false;
    bool isReleased = false;
};

} // namespace game
