/*
 * Joins two pictures in one node; its size is worked out from both pictures first, because their
 * positions are fractions of it, with the right one flush against the right edge.
 */
#include "game/widgets/BottomTips.h"

#include "engine/scene/Build.h"

namespace game {

Ref<Node> getBottomTips(std::string_view first, std::string_view second, float gap) {
    auto tips = make<Node>();
    auto* left = addSprite(tips, first);
    auto* right = addSprite(tips, second, {.anchor = anchor::kRight});
    const Size size{left->getWidth() + gap + right->getWidth(), 2 * left->getHeight() + right->getHeight()};
    tips->setContentSize(size);
    left->setPosition(size.width / 4, size.height / 2);
    right->setPosition(size.width, size.height / 2);
    return tips;
}

} // namespace game
