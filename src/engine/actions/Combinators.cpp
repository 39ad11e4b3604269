/*
 * Builds the actions that wait, call back, or drive other actions. The factories at the end wrap
 * their arguments in these classes, and a repeat is a sequence of one step with several rounds. A
 * parent owns its children, starts them, and turns its own time into theirs before passing it on
 * through `seek`. `abandon` travels down the same tree, and may arrive while a `seek` is still
 * running.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

class Delay : public Tween {
public:
    using Tween::Tween;

protected:
    void apply(Node&, float) override {}
};

// Takes no time, so a sequence or a spawn seeks it once per start, and that one seek runs the
// callback.
class Call : public Action {
public:
    explicit Call(std::function<void()> callback) : Action(0), callback(std::move(callback)) {}

    void seek(Node&, double) override { callback(); }

private:
    std::function<void()> callback;
};

/// Plays a list of steps `rounds` times over.
class Sequence : public Action {
public:
    Sequence(std::vector<ActionPtr> list, double rounds)
        : Action(rounds == kForever ? kForever : lengthOf(list) * rounds), steps(std::move(list)), rounds(rounds) {}

    void start(Node& node) override {
        current = 0;
        round = 0;
        stepStart = 0;
        // Only the first step starts here. Each later one starts when its forerunner has ended,
        // and so sees the node as that one left it.
        if (!isOver()) steps.front()->start(node);
    }

    // Finishes every step that `time` has passed, then seeks the one under way. With steps of 0.2
    // and 0.3 seconds, a seek to 0.3 brings the first to its end at 0.2, starts the second and
    // seeks it to 0.1.
    void seek(Node& node, double time) override {
        while (!isOver()) {
            Action& step = *steps[current];
            if (!hasReached(time, stepStart + step.getDuration()))
                return step.seek(node, std::max(time - stepStart, 0.0));

            step.seek(node, step.getDuration());
            stepStart += step.getDuration();
            current = (current + 1) % steps.size();
            if (current == 0) ++round;
            // Also catches an `abandon` made by the step's own callback, before another step can
            // start.
            if (isOver()) return;
            steps[current]->start(node);
            // An endless loop of steps that take no time makes one round a frame.
            if (current == 0 && rounds == kForever && hasReached(0, lengthOf(steps))) return;
        }
    }

    void abandon() override {
        // With no rounds left `isOver` holds, which ends a `seek` in progress. `start` does not
        // restore the count.
        rounds = 0;
        for (const auto& step : steps) step->abandon();
    }

private:
    static double lengthOf(const std::vector<ActionPtr>& list) {
        double length = 0;
        for (const auto& step : list) length += step->getDuration();
        return length;
    }

    bool isOver() const { return steps.empty() || round >= rounds; }

    std::vector<ActionPtr> steps;
    // A double, so that it can hold infinity.
    double rounds;
    double round = 0;
    std::size_t current = 0;
    double stepStart = 0;
};

class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> list) : Action(longestOf(list)), parts(std::move(list)) {}

    void start(Node& node) override {
        isOver.assign(parts.size(), false);
        for (const auto& part : parts) part->start(node);
    }

    void seek(Node& node, double time) override {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (isOver[i]) continue;
            // A part that ends gets one last seek at its exact duration and is then skipped, so a
            // callback runs once. An `abandon` during that seek marks all parts as over, and the
            // loop passes by the rest.
            isOver[i] = hasReached(time, parts[i]->getDuration());
            parts[i]->seek(node, isOver[i] ? parts[i]->getDuration() : time);
        }
    }

    void abandon() override {
        isOver.assign(parts.size(), true);
        for (const auto& part : parts) part->abandon();
    }

private:
    static double longestOf(const std::vector<ActionPtr>& list) {
        double longest = 0;
        for (const auto& part : list) longest = std::max(longest, part->getDuration());
        return longest;
    }

    std::vector<ActionPtr> parts;
    std::vector<bool> isOver;
};

class Ease : public Action {
public:
    Ease(ActionPtr action, std::function<double(double)> curve)
        : Action(action->getDuration()), inner(std::move(action)), curve(std::move(curve)) {}

    void start(Node& node) override { inner->start(node); }

    // Bends the time that the inner action sees: with `easeIn` at rate 2 over 2 seconds, 1 second
    // becomes 0.25 of the way, or 0.5 seconds. The end bypasses the curve, so no rounding can miss
    // it and a length of 0 is not divided by. Endless actions pass unbent.
    void seek(Node& node, double time) override {
        const double length = getDuration();
        inner->seek(node, time >= length || length == kForever ? time : curve(time / length) * length);
    }

    void abandon() override { inner->abandon(); }

private:
    ActionPtr inner;
    std::function<double(double)> curve;
};

} // namespace

ActionPtr delay(float seconds) {
    return std::make_unique<Delay>(seconds);
}

ActionPtr call(std::function<void()> callback) {
    return std::make_unique<Call>(std::move(callback));
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps), 1);
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
    return std::make_unique<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    // A negative count becomes 0, which makes a sequence that is over from the start.
    return std::make_unique<Sequence>(actionList(std::move(action)), std::max(times, 0));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<Sequence>(actionList(std::move(action)), kForever);
}

ActionPtr easeIn(ActionPtr action, float rate) {
    return std::make_unique<Ease>(std::move(action), [rate](double progress) { return std::pow(progress, rate); });
}

ActionPtr easeOut(ActionPtr action, float rate) {
    // Rate 2 gives the square root: progress 0.25 becomes 0.5.
    return easeIn(std::move(action), 1 / rate);
}

ActionPtr easeSineIn(ActionPtr action) {
    return std::make_unique<Ease>(std::move(action), [](double progress) { return 1 - std::cos(progress * kPi / 2); });
}

ActionPtr easeSineOut(ActionPtr action) {
    return std::make_unique<Ease>(std::move(action), [](double progress) { return std::sin(progress * kPi / 2); });
}

} // namespace engine
