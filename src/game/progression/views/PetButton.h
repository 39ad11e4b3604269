#pragma once

#include "engine/scene/Sprite.h"
#include "game/foundation/Types.h"

namespace game {

class MyArmature;
struct KeptPet;

/// A pet's button on the feeding screen's ring. In front, it says what Ok would do and shows the pet's thoughts.
class PetButton : public Sprite {
public:
    enum class Expression : int { Humming = 0, Sleepy = 1, Happy = 2, Hungry = 3 };

    explicit PetButton(int pet);

    void refresh(const KeptPet& pet, bool isInFront);
    /// One expression, or none.
    void express(std::optional<Expression> expression);

private:
    Node* followingTag;
    Node* plate;
    Node* price;
    Node* chooseCaption;
    Node* feedCaption;
    std::array<MyArmature*, 4> expressions{};
};

} // namespace game
