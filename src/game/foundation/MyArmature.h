#pragma once

#include "engine/animation/Armature.h"
#include "game/foundation/Types.h"

namespace game {

/// An armature whose `play` may be asked for every frame without restarting the animation. Each file is loaded once.
class MyArmature : public Armature {
public:
    using Armature::Armature;

    /// Another index interrupts at once. The same single animation starts again only after it has completed; a loop
    /// is started afresh by every call.
    void play(int index, bool loop);

    /// +1 as drawn, -1 mirrored. The direction survives `setScale`.
    void setDirection(int value);
    void setScale(float value);

    /// Forgets every loaded armature file, and the textures that no node holds.
    static void clear();

private:
    static constexpr int kNone = -1;

    int currentIndex = kNone;
    int direction = 1;
};

MyArmature* addArmature(Node* parent, std::string_view file, const Placement& placement = {});
/// Adds the armature with one animation looping.
MyArmature* addLoopingArmature(Node* parent, std::string_view file, const Placement& placement = {}, int index = 0);

} // namespace game
