#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <vector>

// The vocabulary of animation: panel->runAction(sequence(delay(0.25f), easeIn(scaleTo(0.2f, 1.5f), 2)));
// Every action starts from the node's values at its own start and lands exactly on its end value.

namespace engine {

// Moves on one node add up.
ActionPtr moveTo(float seconds, Vec2 target);
ActionPtr moveBy(float seconds, Vec2 offset);
/// The control points and the end are in the parent's coordinates.
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// The control points and the end count from the start.
ActionPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr jumpTo(float seconds, Vec2 target, float height, int jumps);
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);

ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);
/// Turns through the whole difference: from 0 to 720 is two turns.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);

ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color color);
/// Hides and shows the node `times` times, and leaves it as it was.
ActionPtr blink(float seconds, int times);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> callback);

ActionPtr sequence(std::vector<ActionPtr> steps);
/// Runs all at once, for as long as the longest takes.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

/// Progress p becomes p to the power of `rate`.
ActionPtr easeIn(ActionPtr action, float rate);
/// Progress p becomes p to the power of 1 / `rate`.
ActionPtr easeOut(ActionPtr action, float rate);
ActionPtr easeSineIn(ActionPtr action);
ActionPtr easeSineOut(ActionPtr action);

template <class... Rest>
std::vector<ActionPtr> actionList(Rest... actions) {
    std::vector<ActionPtr> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
    return sequence(actionList(std::move(first), std::move(rest)...));
}

template <class... Rest>
ActionPtr spawn(ActionPtr first, Rest... rest) {
    return spawn(actionList(std::move(first), std::move(rest)...));
}

/// The steps in sequence, over and over.
template <class... Rest>
ActionPtr loop(Rest... steps) {
    return repeatForever(sequence(std::move(steps)...));
}

} // namespace engine
