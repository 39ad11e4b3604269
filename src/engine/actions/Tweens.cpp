/*
 * Builds timed actions that move, turn, scale, colour or blink a node. The factories pack a
 * formula into a lambda and hand it to `follow` for positions or to `tween` for other properties.
 * Both note the node's state in `start` and compute later states from that note and the progress,
 * so `start` has to run before `apply`, and starting again measures from wherever the node is by
 * then.
 */
#include "engine/actions/Actions.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {
namespace {

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// Drops the fraction of the change: from 255 to 0 at 0.5 the change is -127 and the result 128.
// Progress 1 gives `to` itself. Values outside 0..255 would wrap in the cast.
std::uint8_t mixChannel(int from, int to, float progress) {
    return static_cast<std::uint8_t>(from + static_cast<int>((to - from) * progress));
}

/// Reads one value of the node at the start, and then writes a function of that value and the progress.
template <class Read, class Write>
class PropertyTween : public Tween {
public:
    PropertyTween(float seconds, Read read, Write write) : Tween(seconds), read(read), write(write) {}

    // `std::invoke` lets `read` be a lambda or a member pointer such as `&Node::getRotation`.
    void start(Node& node) override { from = std::invoke(read, node); }

protected:
    void apply(Node& node, float progress) override { write(node, from, progress); }

private:
    Read read;
    Write write;
    std::invoke_result_t<Read, Node&> from{};
};

template <class Read, class Write>
ActionPtr tween(float seconds, Read read, Write write) {
    return std::make_unique<PropertyTween<Read, Write>>(seconds, read, write);
}

/// Follows a path, a function of the starting point and the progress. Whatever else moves the node shifts the path.
template <class Path>
class Move : public Tween {
public:
    Move(float seconds, Path path) : Tween(seconds), path(path) {}

    void start(Node& node) override {
        from = last = node.getPosition();
        shift = {};
    }

protected:
    void apply(Node& node, float progress) override {
        // A difference from `last` was made by something else. If this action left x at 50 and
        // another pushed it to 60, the shift grows by 10, and a path now at 55 puts the node at
        // 65. So two moves can run on one node together.
        shift += node.getPosition() - last;
        last = path(from, progress) + shift;
        node.setPosition(last);
    }

private:
    Path path;
    Vec2 from;
    Vec2 last;
    Vec2 shift;
};

template <class Path>
ActionPtr follow(float seconds, Path path) {
    return std::make_unique<Move<Path>>(seconds, path);
}

Vec2 bezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    const float rest = 1 - t;
    // The four weights add up to 1; t 0 gives `from` and t 1 gives `end`.
    return from * (rest * rest * rest) + control1 * (3 * rest * rest * t) + control2 * (3 * rest * t * t) +
           end * (t * t * t);
}

// A parabola for each jump. With 2 jumps, progress 0.25 gives phase 0.5 and so the full height;
// progress 1 gives phase 0, so the last jump lands.
Vec2 hop(float height, int jumps, float progress) {
    const float phase = std::fmod(progress * jumps, 1.0f);
    return {0, height * 4 * phase * (1 - phase)};
}

} // namespace

ActionPtr moveTo(float seconds, Vec2 target) {
    return follow(seconds, [=](Vec2 from, float progress) { return mix(from, target, progress); });
}

ActionPtr moveBy(float seconds, Vec2 offset) {
    return follow(seconds, [=](Vec2 from, float progress) { return from + offset * progress; });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return follow(seconds, [=](Vec2 from, float progress) { return bezier(from, control1, control2, end, progress); });
}

ActionPtr bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The control points and the end are offsets here, so the curve starts at zero and `from` is
    // added afterwards.
    return follow(seconds,
                  [=](Vec2 from, float progress) { return from + bezier({}, control1, control2, end, progress); });
}

ActionPtr jumpTo(float seconds, Vec2 target, float height, int jumps) {
    return follow(
        seconds, [=](Vec2 from, float progress) { return mix(from, target, progress) + hop(height, jumps, progress); });
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return follow(seconds,
                  [=](Vec2 from, float progress) { return from + offset * progress + hop(height, jumps, progress); });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    const auto read = [](Node& node) { return Vec2{node.getScaleX(), node.getScaleY()}; };
    return tween(seconds, read, [=](Node& node, Vec2 from, float progress) {
        node.setScaleX(std::lerp(from.x, scaleX, progress));
        node.setScaleY(std::lerp(from.y, scaleY, progress));
    });
}

ActionPtr rotateTo(float seconds, float degrees) {
    // Takes no short way round: from 350 to 10 it turns back by 340 degrees.
    return tween(seconds, &Node::getRotation,
                 [=](Node& node, float from, float progress) { node.setRotation(std::lerp(from, degrees, progress)); });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, &Node::getRotation,
                 [=](Node& node, float from, float progress) { node.setRotation(from + degrees * progress); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, &Node::getOpacity,
                 [=](Node& node, int from, float progress) { node.setOpacity(mixChannel(from, opacity, progress)); });
}

ActionPtr fadeIn(float seconds) {
    // Starts from the present opacity, not from zero.
    return fadeTo(seconds, kOpaque);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color color) {
    return tween(seconds, &Node::getColor, [=](Node& node, Color from, float progress) {
        node.setColor({mixChannel(from.r, color.r, progress), mixChannel(from.g, color.g, progress),
                       mixChannel(from.b, color.b, progress)});
    });
}

ActionPtr blink(float seconds, int times) {
    return tween(seconds, &Node::isVisible, [=](Node& node, bool wasVisible, float progress) {
        // The first half of a blink is hidden: with 2 blinks, progress 0.1 hides and 0.4 shows. At
        // progress 1 the phase would be 0 and leave the node hidden, so the visibility read at the
        // start is put back instead.
        node.setVisible(progress == 1 ? wasVisible : std::fmod(progress * times, 1.0f) > 0.5f);
    });
}

} // namespace engine
