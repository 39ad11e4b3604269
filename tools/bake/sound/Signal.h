#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace bake::sound {

constexpr int kSampleRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;
/// Added to whatever feeds back, so that silence never decays into the processor's slow denormal numbers.
constexpr float kDenormalGuard = 1e-15f;

struct Frame {
    float left = 0, right = 0;
};
using Signal = std::vector<Frame>;

inline size_t framesIn(double seconds) {
    return std::lround(seconds * kSampleRate);
}

inline double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

inline double hertzOf(double pitch) {
    return 440 * std::exp2((pitch - 69) / 12);
}

/// The gains that place a sound between left (-1) and right (1) at the same power.
Frame panned(double gain, double pan);
/// Adds `part` to `whole` from frame `start`, and makes room for it.
void mixInto(Signal& whole, const Signal& part, size_t start, Frame gain);
void amplify(Signal& signal, double gain);

double peakOf(const Signal& signal);
/// How loud it seems while it sounds, in dB below full scale: weighted like hearing, pauses and tails left out.
double loudnessOf(const Signal& signal);

} // namespace bake::sound
