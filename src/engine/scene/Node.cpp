/*
 * Keeps the scene tree and what runs in it. A child joins through adopt, which places it, numbers
 * its arrival and sorts it in before waking it; it leaves through removeFromParent, which parks
 * its reference with the Director. Actions and timers share one record type and one advance
 * method, and the Director decides when each list moves on. Drawing passes transform and opacity
 * down the same tree.
 */
#include "engine/scene/Node.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine {

// Shared, so that a copied list and the node's own list see the same isOver flag.
struct Node::Running {
    ActionPtr action;
    double elapsed = 0;
    bool isOver = false;
};

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node through another reference and must not point back to it.
    for (const auto& child : children) child->parent = nullptr;
}

Affine Node::getTransform() const {
    Affine transform = Affine::from(position, rotation, scale);
    if (skewX != 0) transform = transform * Affine{.c = std::tan(toRadians(skewX))};

    const Vec2 pivot = getPivot();
    // A 100 by 100 node at (200, 200), anchored at its centre and unscaled, gets its corner at
    // (150, 150), or at (200, 200) if the anchor does not shift it.
    const Vec2 origin = transform.apply(-pivot) + (anchorShiftsPosition ? Vec2{} : pivot);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Affine Node::getWorldTransform() const {
    return parent ? parent->getWorldTransform() * getTransform() : getTransform();
}

void Node::setOpacity(int value) {
    opacity = static_cast<std::uint8_t>(std::clamp(value, 0, kOpaque));
}

void Node::place(const Placement& placement) {
    if (placement.at) position = *placement.at;
    if (placement.z) setZOrder(*placement.z);
    if (placement.anchor) anchorPoint = *placement.anchor;
    if (placement.scale) setScale(*placement.scale);
    if (placement.opacity) setOpacity(*placement.opacity);
    if (placement.color) color = *placement.color;
    if (placement.visible) visible = *placement.visible;
    if (placement.cascade) cascadesOpacity = *placement.cascade;
    if (!placement.name.empty()) name = placement.name;
    if (placement.tag) tag = *placement.tag;
}

// Family

void Node::adopt(Node* child, const Placement& placement) {
    static std::uint64_t arrivals = 0;

    // Without clean-up, so actions and timers survive a change of parent. The Director's list
    // keeps the child alive in between.
    child->removeFromParent(false);
    // The child has no parent here, so a new z only sets the number and insertInOrder sorts once.
    child->place(placement);
    child->parent = this;
    child->arrival = ++arrivals;
    insertInOrder(child);
    if (running) child->setRunning(true);
    if (hasEntered) child->announceEntered();
}

void Node::insertInOrder(Ref<Node> child) {
    // Arrival breaks ties, so a node that goes from z 0 to 1 and back returns to its old place
    // among its equals.
    const auto order = [](const Ref<Node>& node) { return std::tuple(node->zOrder, node->arrival); };
    const auto after = std::ranges::upper_bound(children, order(child), {}, order);
    children.insert(after, std::move(child));
}

Ref<Node> Node::extract(Node* child) {
    // The callers pass a node whose parent is this one, so the search is expected to succeed.
    const auto found = std::ranges::find(children, child, &Ref<Node>::get);
    Ref<Node> handle = std::move(*found);
    children.erase(found);
    return handle;
}

void Node::setZOrder(int z) {
    if (z == zOrder) return;
    zOrder = z;
    if (parent) parent->insertInOrder(parent->extract(this));
}

void Node::removeFromParent(bool cleanUp) {
    if (!parent) return;
    // Parked first, because this may be the last reference and the lines below still use the node.
    Director::get().removed.push_back(parent->extract(this));
    parent = nullptr;
    setRunning(false);
    if (cleanUp) cleanUpSubtree();
}

void Node::removeAllChildren() {
    while (!children.empty()) children.back()->removeFromParent();
}

Node* Node::findChild(std::string_view wanted) const {
    const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->name == wanted; });
    return found == children.end() ? nullptr : found->get();
}

Node* Node::findChild(int wanted) const {
    const auto found = std::ranges::find_if(children, [&](const auto& child) { return child->tag == wanted; });
    return found == children.end() ? nullptr : found->get();
}

void Node::setRunning(bool value) {
    running = value;
    hasEntered = false;
    for (const auto& child : children) child->setRunning(value);
}

void Node::announceEntered() {
    if (!running || hasEntered) return;
    // Set before the callback: children added in onEntered are announced by adopt, and the loop
    // then passes them by.
    hasEntered = true;
    onEntered();
    for (const auto& child : std::vector(children)) child->announceEntered();
}

void Node::cleanUpSubtree() {
    stopAllActions();
    // Marked, not erased; a later advance drops them.
    for (const auto& timer : timers) timer->isOver = true;
    unscheduleUpdate();
    for (const auto& child : children) child->cleanUpSubtree();
}

// Time

void Node::runAction(ActionPtr action) {
    action->start(*this);
    actions.push_back(std::make_shared<Running>(std::move(action)));
}

void Node::stopAllActions() {
    for (const auto& entry : actions) {
        entry->isOver = true;
        entry->action->abandon();
    }
    actions.clear();
}

bool Node::hasRunningActions() const {
    return std::ranges::any_of(actions, [](const auto& entry) { return !entry->isOver; });
}

void Node::scheduleOnce(float seconds, std::function<void()> callback) {
    // Built from actions but listed apart, so the Director can hold it back with the updates while
    // the scene fades out.
    auto timer = sequence(delay(seconds), call(std::move(callback)));
    timer->start(*this);
    timers.push_back(std::make_shared<Running>(std::move(timer)));
}

void Node::advance(RunningList& list, float seconds) {
    if (list.empty()) return;
    // A copy, because a callback may start and stop actions on this very node.
    for (const auto& entry : RunningList(list)) {
        // Tested for each entry, as an earlier callback may have stopped it, paused the node or
        // removed it.
        if (entry->isOver || !running || paused) continue;
        const double duration = entry->action->getDuration();
        entry->elapsed += seconds;
        entry->isOver = Action::hasReached(entry->elapsed, duration);
        // The last seek gets exactly the duration: with 1 second to run, 0.99 plus a step of 0.02
        // seeks 1, not 1.01.
        entry->action->seek(*this, entry->isOver ? duration : entry->elapsed);
    }
    std::erase_if(list, [](const auto& entry) { return entry->isOver; });
}

// Drawing

DrawState Node::drawStateBelow(const DrawState& inherited) const {
    return {inherited.transform * getTransform(), color, modulate(opacity, inherited.opacity)};
}

void Node::visit(Renderer& renderer, const DrawState& inherited) {
    if (!visible) return;
    const DrawState own = drawStateBelow(inherited);
    // Colour is not inherited. Without cascading, the children start again at full opacity, even
    // below a faded ancestor.
    const DrawState forChildren{own.transform, kWhite, cascadesOpacity ? own.opacity : kOpaque};

    // One iterator serves both loops, since the sorted list has its negative z first. The list
    // must not change during the walk.
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder < 0; ++child) (*child)->visit(renderer, forChildren);
    if (own.opacity > 0) draw(renderer, own);
    for (; child != children.end(); ++child) (*child)->visit(renderer, forChildren);
}

} // namespace engine
