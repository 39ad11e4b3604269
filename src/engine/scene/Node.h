#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Key.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Renderer;
struct DrawState;
using ActionPtr = std::unique_ptr<Action>;

/// An optional point that can be written `{x, y}`.
struct OptionalPoint : std::optional<Vec2> {
    constexpr OptionalPoint() = default;
    constexpr OptionalPoint(Vec2 point) : optional(point) {}
    template <class X, class Y>
    constexpr OptionalPoint(X x, Y y) : optional(Vec2(x, y)) {}
};

/// Where and how a child is added: `{.at = {50, 55}, .z = 2, .scale = 0.35f}`. What is left out stays as it is.
struct Placement {
    OptionalPoint at;
    std::optional<int> z;
    OptionalPoint anchor;
    std::optional<float> scale;
    std::optional<int> opacity;
    std::optional<Color> color;
    std::optional<bool> visible;
    std::optional<bool> cascade; ///< pass the opacity on to the children
    std::string name;
    std::optional<int> tag;
};

/// A member of the scene graph. It owns its children, whose positions count from its bottom-left corner and which are
/// drawn by z, ties in order of arrival, a negative z behind the parent.
///
/// Actions, animation and updates run only while the node is in the running scene, in that order each frame. Any of
/// them may add and remove nodes freely: a removed node stays alive until that frame ends.
class Node : public Counted {
public:
    Node();
    ~Node() override;

    // Placement

    Vec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    void setPosition(Vec2 value) { position = value; }
    void setPosition(float x, float y) { position = {x, y}; }
    void setPositionX(float x) { position.x = x; }
    void setPositionY(float y) { position.y = y; }

    /// The point of the content that stands at the position, in fractions of the content size.
    Vec2 getAnchorPoint() const { return anchorPoint; }
    void setAnchorPoint(Vec2 value) { anchorPoint = value; }

    Size getContentSize() const { return contentSize; }
    float getWidth() const { return contentSize.width; }
    float getHeight() const { return contentSize.height; }
    /// The middle of the content, in the coordinates of the children.
    Vec2 getCentre() const { return contentSize.centre(); }
    void setContentSize(Size value) { contentSize = value; }

    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float value) { scale = {value, value}; }
    void setScaleX(float value) { scale.x = value; }
    void setScaleY(float value) { scale.y = value; }

    float getRotation() const { return rotation; }
    void setRotation(float degrees) { rotation = degrees; }
    void setSkewX(float degrees) { skewX = degrees; }

    Affine getTransform() const;
    Affine getWorldTransform() const;
    /// The content in the node's own coordinates.
    virtual Rect getLocalBounds() const { return {Vec2{}, contentSize}; }
    /// The content in the parent's coordinates.
    Rect getBoundingBox() const { return getTransform().apply(getLocalBounds()); }

    // Look

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    int getOpacity() const { return opacity; }
    void setOpacity(int value);
    bool isCascadingOpacity() const { return cascadesOpacity; }
    void setCascadeOpacity(bool value) { cascadesOpacity = value; }
    Color getColor() const { return color; }
    void setColor(Color value) { color = value; }

    // Family

    /// Adds the child, taking it from any other parent, and returns it. Without a z it keeps its own.
    template <class T>
    T* addChild(T* child, const Placement& placement = {}) {
        adopt(child, placement);
        return child;
    }
    template <class T>
    T* addChild(const Ref<T>& child, const Placement& placement = {}) {
        return addChild(child.get(), placement);
    }
    void place(const Placement& placement);
    /// Takes the node out of its parent, if it has one. Clean-up stops the subtree's actions, updates and timers.
    void removeFromParent(bool cleanUp = true);
    void removeAllChildren();

    Node* getParent() const { return parent; }
    /// In drawing order.
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    template <class T = Node>
    T* getChildByName(std::string_view wanted) const {
        return dynamic_cast<T*>(findChild(wanted));
    }
    template <class T = Node>
    T* getChildByTag(int wanted) const {
        return dynamic_cast<T*>(findChild(wanted));
    }

    int getZOrder() const { return zOrder; }
    void setZOrder(int z);

    // Time

    void runAction(ActionPtr action);
    void stopAllActions();
    bool hasRunningActions() const;

    /// Switches the per-frame call of `onFrame` on and off.
    void scheduleUpdate() { isUpdateScheduled = true; }
    void unscheduleUpdate() { isUpdateScheduled = false; }
    bool isUpdating() const { return isUpdateScheduled; }
    /// Calls back once after the delay. It is no action: `hasRunningActions` and `stopAllActions` pass it by.
    void scheduleOnce(float seconds, std::function<void()> callback);

    /// Freezes this node's actions, animation, update and timers. Its children go on.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// Whether the node is part of the scene being shown.
    bool isRunning() const { return running; }

    /// Draws the node and all below it.
    virtual void visit(Renderer& renderer, const DrawState& inherited);

protected:
    /// Once a frame while the update is scheduled.
    virtual void onFrame(float /*seconds*/) {}
    /// Once a frame for a node that called `setAnimated`; clean-up does not end it.
    virtual void animate(float /*seconds*/) {}
    /// The scene's entry transition has ended, or the node has joined a scene that is past it.
    virtual void onEntered() {}
    virtual void onKeyPressed(Key) {}
    virtual void onKeyReleased(Key) {}
    virtual void draw(Renderer&, const DrawState&) {}

    /// The point of the node's own coordinates that scale and rotation turn about.
    virtual Vec2 getPivot() const { return {anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height}; }
    /// Layers keep their corner at the position and use the anchor as the pivot only.
    void setAnchorShiftsPosition(bool value) { anchorShiftsPosition = value; }
    void setAnimated(bool value) { animated = value; }
    void setListensToKeys(bool value) { listensToKeys = value; }
    DrawState drawStateBelow(const DrawState& inherited) const;

private:
    friend class Director;
    struct Running;
    using RunningList = std::vector<std::shared_ptr<Running>>;

    void adopt(Node* child, const Placement& placement);
    Node* findChild(std::string_view wanted) const;
    Node* findChild(int wanted) const;
    void insertInOrder(Ref<Node> child);
    Ref<Node> extract(Node* child);
    void setRunning(bool value);
    void announceEntered();
    void cleanUpSubtree();
    void advance(RunningList& list, float seconds);

    Vec2 position;
    Vec2 anchorPoint;
    Vec2 scale{1, 1};
    Size contentSize;
    float rotation = 0;
    float skewX = 0;
    Color color;
    std::uint8_t opacity = kOpaque;

    bool visible = true;
    bool cascadesOpacity = false;
    bool anchorShiftsPosition = true;
    bool running = false;
    bool hasEntered = false;
    bool paused = false;
    bool animated = false;
    bool listensToKeys = false;
    bool isUpdateScheduled = false;

    int zOrder = 0;
    int tag = -1;
    std::uint64_t arrival = 0;
    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    RunningList actions;
    RunningList timers;
    std::string name;
};

} // namespace engine
