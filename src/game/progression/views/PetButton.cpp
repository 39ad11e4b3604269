/*
 * Builds every part of the button once and afterwards only switches visibility. The price and both
 * captions hang on the plate, so the plate has to be made before them, which the order of the
 * fields ensures. refresh picks the parts from the pet's state, and express shows at most one
 * thought bubble.
 */
#include "game/progression/views/PetButton.h"

#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/MyArmature.h"
#include "game/progression/rules/PetCare.h"

#include <fmt/core.h>

namespace game {

PetButton::PetButton(int pet)
    : Sprite(fmt::format("petScene/icon/pIcon{}.png", pet)),
      followingTag(addSprite(this, "petScene/elements/gensuizhong.png",
                             {.at = {10, 120}, .z = 20, .anchor = anchor::kBottomLeft})),
      plate(addSprite(this, "petScene/elements/buttonBg.png", {.at = {115, -20}, .z = 100})), price(addNode(plate)),
      chooseCaption(addSprite(plate, "petScene/elements/xuanze.png", {.at = {120, 20}})),
      feedCaption(addSprite(plate, "petScene/elements/weishi.png", {.at = {120, 20}})) {
    addSprite(price, "petScene/elements/zhuanshi.png", {.at = {30, 20}});
    addLabel(price, fonts::digits(2, {19, 25}), "100", {.at = {130, 20}});
    // The files count from 1 and the array from 0, so Humming (0) is XQ1 and Hungry (3) is XQ4.
    for (int i = 0; auto& expression : expressions)
        expression =
            addArmature(this, fmt::format("petScene/elements/XQ{}.ExportJson", ++i),
                        {.at = {-50, 350}, .z = 30, .anchor = anchor::kBottomLeft, .scale = 0.85f, .visible = false});
}

void PetButton::refresh(const KeptPet& pet, bool isInFront) {
    followingTag->setVisible(isInFront && pet.isFollowing);
    plate->setVisible(isInFront);
    price->setVisible(!pet.isOwned);
    // An owned pet offers either choosing or feeding, by whether it follows already.
    chooseCaption->setVisible(pet.isOwned && !pet.isFollowing);
    feedCaption->setVisible(pet.isFollowing);
    // A button that leaves the front loses its bubble; one in front keeps whatever bubble it has.
    if (!isInFront) express(std::nullopt);
}

void PetButton::express(std::optional<Expression> expression) {
    // Hiding them all first means that the previous expression need not be remembered.
    for (MyArmature* bubble : expressions) bubble->setVisible(false);
    if (!expression) return;
    MyArmature* bubble = expressions[static_cast<int>(*expression)];
    bubble->setVisible(true);
    bubble->play(0, true);
}

} // namespace game
