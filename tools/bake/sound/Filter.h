/*
 * Filters a signal one sample at a time into its low, middle or high part. tune() turns a
 * frequency into coefficients, and step() uses them to move the shared state on by one sample.
 * Each output calls step() itself, so asking for two outputs would advance the state twice.
 */
#pragma once

#include "bake/sound/Signal.h"

#include <algorithm>

namespace bake::sound {

/// A two-pole state-variable filter, which stays stable while it is retuned. Use one of its outputs only.
class Filter {
public:
    explicit Filter(double hertz, double q = 0.707) : damping(1 / q) { tune(hertz); }

    void tune(double hertz) {
        constexpr double kHighest = 0.45;
        // The tangent grows without limit towards half the sample rate, so the frequency is held
        // at 0.45 of it.
        slope = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, kHighest));
        scale = 1 / (1 + slope * (slope + damping));
    }

    double low(double sample) { return step(sample).low; }
    // The factor brings the gain at the tuned frequency to 1, whatever q is.
    double band(double sample) { return step(sample).band * damping; }
    double high(double sample) {
        const auto [low, band] = step(sample);
        return sample - damping * band - low;
    }

private:
    struct Outputs {
        double low, band;
    };

    Outputs step(double sample) {
        const double band = scale * (state.band + slope * (sample + kDenormalGuard - state.low));
        const double low = state.low + slope * band;
        state = {2 * low - state.low, 2 * band - state.band + kDenormalGuard};
        return {low, band};
    }

    double damping, slope = 0, scale = 0;
    Outputs state{};
};

} // namespace bake::sound
