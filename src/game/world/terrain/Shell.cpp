/*
 * trigger() starts the touched animation and update() decides when it is over: by the animation's
 * end for a springboard, by the player's release for the devil flower.
 */
#include "game/world/terrain/Shell.h"

#include "engine/scene/Build.h"
#include "game/foundation/MyArmature.h"
#include "game/world/RunWorld.h"
#include "game/world/player/Player.h"

#include <string_view>

namespace game {

namespace {

constexpr float kGoneX = -150;

// Indexed by the value of ShellType, so the rows must keep its order: SpringFlower is 1 and takes
// the second row.
constexpr struct {
    std::string_view armature;
    int z;
} kLooks[] = {{"obj_shell", 8}, {"obj_4_springflower", 10}, {"obj_4_devilflower", 11}};

} // namespace

Shell::Shell(ShellType type, Node* layer) : Element(layer), type(type) {
    const auto& look = kLooks[static_cast<int>(type)];
    armature = setArmature(look.armature);
    armature->play(0, true);
    addSprite(armature, "gameScene/effects/shadow.png", {.at = {60, 0}, .z = -1});
    layer->addChild(this, {.z = look.z, .visible = false});
}

void Shell::trigger() {
    state = State::Touched;
    // The devil flower's animation loops because its hold has no fixed length.
    armature->play(2, type == ShellType::DevilFlower);
}

void Shell::update() {
    if (screenX() < kGoneX) state = State::Gone;
    if (state != State::Touched) return;
    // isOnDevilFlower must be set before the first update after trigger(), or the flower counts as
    // used at once.
    if (type == ShellType::DevilFlower && !RunWorld::player->isOnDevilFlower) {
        armature->play(3, false);
        state = State::Used;
    } else if (type != ShellType::DevilFlower && armature->isComplete()) {
        armature->play(1, true);
        state = State::Used;
    }
}

} // namespace game
