#pragma once

#include <memory>

namespace engine {

class Node;

/// A change to a node over time. `Actions.h` has the ready-made ones; a new kind usually derives from `Tween`.
class Action {
public:
    explicit Action(double duration) : duration(duration) {}
    virtual ~Action() = default;

    /// Seconds; infinite for an action that repeats for ever.
    double getDuration() const { return duration; }

    /// Whether `time` is at or past `end`, forgiving the rounding of summed frame times.
    static bool hasReached(double time, double end) { return time >= end - 1e-5; }

    /// Takes its starting values from the node. Called again for each repetition.
    virtual void start(Node&) {}
    /// Brings the node to `time` seconds after the start. Time only grows, and the last call is at the duration.
    virtual void seek(Node& node, double time) = 0;
    /// The action was stopped, perhaps by one of its own callbacks: what is left of the present `seek` is dropped.
    virtual void abandon() {}

private:
    double duration;
};

using ActionPtr = std::unique_ptr<Action>;

/// An action that is a function of its progress.
class Tween : public Action {
public:
    explicit Tween(float seconds) : Action(seconds > 0 ? seconds : 0) {}

    void seek(Node& node, double time) final {
        apply(node, time >= getDuration() ? 1 : static_cast<float>(time / getDuration()));
    }

protected:
    /// `progress` runs from 0 to exactly 1.
    virtual void apply(Node& node, float progress) = 0;
};

} // namespace engine
