/*
 * Turns the words of one animation line into a function of the frame number. The constructor sorts
 * options from key words and then settles on a formula (wave or spin) or a list of keys.
 * Evaluation converts the frame to turns, that is, cycles done plus phase, and either feeds them
 * to the formula or takes their fraction to look between two keys. Key times are therefore shares
 * of a cycle, not frames.
 */
#include "bake/art/motion/Curve.h"

#include "bake/core/Error.h"
#include "bake/core/Spread.h"
#include "bake/core/Strings.h"

#include <algorithm>
#include <map>
#include <numbers>

namespace bake {
namespace {

constexpr double kPi = std::numbers::pi;
// Absorbs rounding, so that a frame meant to fall on a key or on the end of a cycle counts as
// having reached it.
constexpr double kTimeTolerance = 1e-9;

double overshoot(double t) {
    constexpr double kPull = 1.70158; // overshoots by a tenth
    return 1 + (kPull + 1) * std::pow(t - 1, 3) + kPull * std::pow(t - 1, 2);
}

/// Arrives at 0.4 and rebounds twice, each time lower.
double bounce(double t) {
    return 1 - std::abs(std::cos(2.5 * kPi * std::pow(t, 1.75))) * std::pow(1 - t, 1.5);
}

// Each maps the share of time between two keys to the share of the way. "step" stays at 0, so the
// old value holds until the next key's time is reached.
const std::map<std::string, Curve::Easing> kEasings = {
    {"smooth", [](double t) { return (1 - std::cos(kPi * t)) / 2; }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"step", [](double) { return 0.0; }},
    {"back", overshoot},
    {"bounce", bounce},
};

Curve::Value plusScaled(Curve::Value base, const Curve::Value& step, double factor) {
    for (size_t i = 0; i < base.size(); ++i) base[i] += step[i] * factor;
    return base;
}

// With 60 frames, "25%" and "15" both give 0.25.
double shareOf(const std::string& time, double frames) {
    return time.ends_with('%') ? toNumber(time.substr(0, time.size() - 1)) / 100 : toNumber(time) / frames;
}

} // namespace

Curve::Curve(std::span<const std::string> words, const Context& context)
    : centre(context.rest), frames(context.frames) {
    std::vector<std::string> keyWords;
    for (const auto& word : words) {
        if (word.find('=') == std::string::npos)
            keyWords.push_back(word);
        else
            readOption(word, context);
    }
    // Only as the first of exactly two key words do these names mean a formula. In a flip-book
    // they stay free as names of values.
    if (!context.isFlipBook && keyWords.size() == 2 && (keyWords[0] == "wave" || keyWords[0] == "spin")) {
        shape = keyWords[0] == "wave" ? Shape::Wave : Shape::Spin;
        amount = context.parse(keyWords[1]);
    } else {
        readKeys(keyWords, context);
    }
}

void Curve::readOption(const std::string& word, const Context& context) {
    const auto parts = split(word, '=');
    if (parts[0] == "cycles") {
        cycles = toNumber(parts.back());
    } else if (parts[0] == "phase") {
        phase += toNumber(parts.back());
    } else if (parts[0] == "stagger") {
        // With stagger=0.1 the third part, rank 2, runs 0.2 of a cycle ahead of the first. It adds
        // to any phase, in either order.
        phase += toNumber(parts.back()) * static_cast<double>(context.rank);
    } else if (parts[0] == "around") {
        centre = context.parse(parts.back());
    } else {
        fail("there is no option \"{}\"", parts[0]);
    }
}

void Curve::readKeys(std::span<const std::string> words, const Context& context) {
    Easing easing = kEasings.at(context.isFlipBook ? "step" : "smooth");
    std::vector<std::optional<double>> times;
    for (const auto& word : words) {
        // An easing word holds for all keys after it until the next such word. A flip-book skips
        // this test, so its values may be called "in" or "out".
        if (!context.isFlipBook && kEasings.contains(word)) {
            easing = kEasings.at(word);
            continue;
        }
        const auto parts = split(word, ':');
        times.push_back(parts.size() > 1 ? std::optional(shareOf(parts[0], frames)) : std::nullopt);
        keys.push_back({.value = context.parse(parts.back()), .easing = easing});
    }
    if (keys.empty()) fail("there are no keys");
    if (context.isFlipBook) times.emplace_back(); // the last page needs its share of the time too
    const auto spread = spreadEvenly(times);
    for (size_t i = 0; i < keys.size(); ++i) keys[i].time = spread[i];
    // The binary search in keyedAt needs this order. Equal times are allowed and make a jump.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) fail("the keys are out of order");
}

// With 60 frames, cycles=2 and phase=0.25, frame 30 is at 1.25 turns, which for keys means time
// 0.25 in the second cycle.
Curve::Value Curve::at(double frame) const {
    const double turns = frame / frames * cycles + phase;
    if (shape == Shape::Wave) return plusScaled(centre, amount, std::sin(2 * kPi * turns));
    if (shape == Shape::Spin) return plusScaled(centre, amount, 360 * turns);
    // The last frame ends a cycle; it does not begin the next.
    return keyedAt(turns - std::floor(turns + (frame < frames ? kTimeTolerance : -kTimeTolerance)));
}

// Before the first key its value holds, and after the last key that one's. Between two keys the
// gap is never zero, since the search puts the next key strictly later than the last.
Curve::Value Curve::keyedAt(double time) const {
    const auto next = std::ranges::upper_bound(keys, time + kTimeTolerance, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // The tolerance can select a key slightly ahead of the time, hence the floor at zero.
    const double share = next->easing(std::max(0.0, time - last.time) / (next->time - last.time));
    return plusScaled(last.value, plusScaled(next->value, last.value, -1), share);
}

} // namespace bake
