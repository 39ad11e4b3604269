#pragma once

#include "game/world/Element.h"

#include <string_view>

namespace game {

class MyArmature;

/// An obstacle that costs mana to run into and pays to dash through; broken, it blinks away. No shipped map has one.
class Breakable : public Element {
public:
    enum class State { Whole = 0, Breaking = 1, Gone = 2, Blinking = 3 };

    static constexpr float damage = 20;

    void update() override;
    void breakOpen();

    State state = State::Whole;

protected:
    Breakable(Node* layer, std::string_view armatureName);

private:
    MyArmature* armature;
};

struct Chest final : Breakable {
    explicit Chest(Node* layer) : Breakable(layer, "obj_box") {}
};

enum class PumpkinType { Pumpkin = 0, Thorns = 1 };

struct Pumpkin final : Breakable {
    Pumpkin(PumpkinType type, Node* layer)
        : Breakable(layer, type == PumpkinType::Pumpkin ? "obj_pumpkin" : "obj_thorns"), type(type) {}

    const PumpkinType type;
};

} // namespace game
