/*
 * Turns short names into paths under `gameScene` and adds the armature or skeleton found there to
 * a parent. The element and effect helpers only fix the folder and pass the rest on, so a change
 * to the path pattern in `addArmatureFrom` reaches both.
 */
#include "game/world/Pictures.h"

#include "engine/actions/Actions.h"
#include "game/foundation/SpineUtils.h"

#include <fmt/core.h>

namespace game {

MyArmature* addArmatureFrom(Node* parent, std::string_view folder, std::string_view name, const Placement& placement) {
    return addArmature(parent, fmt::format("gameScene/{}/{}.ExportJson", folder, name), placement);
}

MyArmature* addElementArmature(Node* parent, std::string_view name, const Placement& placement) {
    return addArmatureFrom(parent, "elements", name, placement);
}

MyArmature* addEffectArmature(Node* parent, std::string_view name, const Placement& placement) {
    return addArmatureFrom(parent, "effects", name, placement);
}

Skeleton* addSkeletonFrom(Node* parent, std::string_view folder, std::string_view name, float scale,
                          const Placement& placement) {
    // The path carries no extension, unlike the armature and picture paths.
    return parent->addChild(SpineUtils::create(fmt::format("gameScene/{}/{}", folder, name), scale), placement);
}

Skeleton* addElementSkeleton(Node* parent, std::string_view name) {
    return addSkeletonFrom(parent, "elements", name, 1);
}

std::string elementPicture(std::string_view name) {
    return fmt::format("gameScene/elements/{}.png", name);
}

void showAndPlay(MyArmature* armature, bool loop) {
    armature->setVisible(true);
    // This plays animation 0, whichever one was playing before.
    armature->play(0, loop);
}

ActionPtr dartAway(Vec2 point) {
    // Both moves are absolute, in the coordinates of the node's parent: 0.1 seconds to `point`,
    // then 0.3 to (0, 800).
    return sequence(easeIn(moveTo(0.1f, point), 2), easeIn(moveTo(0.3f, {0, 800}), 2));
}

} // namespace game
