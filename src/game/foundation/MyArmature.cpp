/*
 * Wraps the engine's armature so that per-frame calls are harmless and mirroring is kept apart
 * from size, as the sign of the horizontal scale.
 */
#include "game/foundation/MyArmature.h"

#include "engine/render/Texture.h"

#include <cmath>

namespace game {

void MyArmature::play(int index, bool loop) {
    if (index == currentIndex && !isComplete()) return;
    // A loop is recorded as `kNone`, so a later single play of the same index is not mistaken for
    // a repeat.
    currentIndex = loop ? kNone : index;
    Armature::play(index, loop);
}

void MyArmature::setDirection(int value) {
    direction = value;
    // `abs` drops the old sign: from -0.5, direction 1 gives 0.5 and -1 stays at -0.5.
    setScaleX(direction * std::abs(getScaleX()));
}

void MyArmature::setScale(float value) {
    setScaleX(direction * value);
    setScaleY(value);
}

void MyArmature::clear() {
    Armature::clearCache();
    textures::removeUnused();
}

MyArmature* addArmature(Node* parent, std::string_view file, const Placement& placement) {
    return parent->addChild(make<MyArmature>(file), placement);
}

MyArmature* addLoopingArmature(Node* parent, std::string_view file, const Placement& placement, int index) {
    auto* armature = addArmature(parent, file, placement);
    armature->play(index, true);
    return armature;
}

} // namespace game
