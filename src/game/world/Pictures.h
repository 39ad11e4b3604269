#pragma once

#include "engine/animation/Skeleton.h"
#include "game/foundation/MyArmature.h"

#include <string>
#include <string_view>

// The resource folders of a run, and the little animations that several of its things share.

namespace engine {
class Node;
} // namespace engine

namespace game {

MyArmature* addArmatureFrom(Node* parent, std::string_view folder, std::string_view name,
                            const Placement& placement = {});
MyArmature* addElementArmature(Node* parent, std::string_view name, const Placement& placement = {});
MyArmature* addEffectArmature(Node* parent, std::string_view name, const Placement& placement = {});
Skeleton* addSkeletonFrom(Node* parent, std::string_view folder, std::string_view name, float scale,
                          const Placement& placement = {});
Skeleton* addElementSkeleton(Node* parent, std::string_view name);
std::string elementPicture(std::string_view name);

/// Shows an armature and plays its first animation.
void showAndPlay(MyArmature* armature, bool loop = false);

/// Darts to a point of the screen, then up and away.
ActionPtr dartAway(Vec2 point);

} // namespace game
