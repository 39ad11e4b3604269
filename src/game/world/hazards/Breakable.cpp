/*
 * Waits whole until breakOpen() is called, then plays the breaking animation, blinks five times in
 * half a second and is Gone. One that scrolls 150 past the left edge is Gone in whatever state it
 * is.
 */
#include "game/world/hazards/Breakable.h"

#include "engine/actions/Actions.h"
#include "game/foundation/MyArmature.h"

namespace game {

constexpr float kGoneX = -150;

Breakable::Breakable(Node* layer, std::string_view armatureName) : Element(layer), armature(setArmature(armatureName)) {
    armature->play(0, true);
    layer->addChild(this);
}

void Breakable::breakOpen() {
    state = State::Breaking;
    armature->play(1, false);
}

void Breakable::update() {
    if (screenX() < kGoneX || (state == State::Blinking && !armature->hasRunningActions())) state = State::Gone;
    if (state == State::Breaking && armature->isComplete()) {
        state = State::Blinking;
        armature->runAction(blink(0.5f, 5));
    }
}

} // namespace game
