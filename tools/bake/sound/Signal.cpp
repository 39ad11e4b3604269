/*
 * Places, adds, scales and measures stereo signals held as vectors of frames. The loudness measure
 * weights both channels, gathers their power in short blocks, drops the blocks far below the
 * loudest and averages what is left.
 */
#include "bake/sound/Signal.h"

#include "bake/sound/Filter.h"

#include <algorithm>

namespace bake::sound {
namespace {

constexpr double kBlockSeconds = 0.2; ///< about as long as the ear takes to judge loudness
constexpr double kGateDecibels = -12; ///< blocks this far below the loudest are pauses

/// Close to the K weighting of broadcast loudness: deaf to rumble, 4 dB keener above 2 kHz.
class Ear {
public:
    double powerOf(double sample) {
        const double audible = rumble.high(sample);
        // Where both high bands pass in full, the gain is 1 + 0.6 = 1.6, about 4.1 dB.
        const double weighted = audible + kTrebleBoost * treble.high(audible);
        return weighted * weighted;
    }

private:
    static constexpr double kTrebleBoost = 0.6;
    Filter rumble{60, 0.5}, treble{1000, 0.4};
};

} // namespace

Frame panned(double gain, double pan) {
    // The squares of both gains add up to twice `gain` squared at any pan: the centre gives `gain`
    // to each side, and -1 gives 1.41 times `gain` to the left and nothing to the right.
    return {float(gain * std::sqrt(1 - pan)), float(gain * std::sqrt(1 + pan))};
}

void mixInto(Signal& whole, const Signal& part, size_t start, Frame gain) {
    whole.resize(std::max(whole.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) {
        whole[start + i].left += part[i].left * gain.left;
        whole[start + i].right += part[i].right * gain.right;
    }
}

void amplify(Signal& signal, double gain) {
    for (Frame& frame : signal) frame = {float(frame.left * gain), float(frame.right * gain)};
}

double peakOf(const Signal& signal) {
    float peak = 0;
    for (const Frame& frame : signal) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

double loudnessOf(const Signal& signal) {
    const size_t block = framesIn(kBlockSeconds);
    // The extra block holds the frames left after the last full one, and keeps the list from being
    // empty for an empty signal.
    std::vector<double> powers(signal.size() / block + 1);
    Ear left, right;
    for (size_t i = 0; i < signal.size(); ++i)
        powers[i / block] += (left.powerOf(signal[i].left) + right.powerOf(signal[i].right)) / block;

    // In power, -12 dB is a factor of about 0.063. The loudest block always passes its own gate,
    // so the mean has something to divide by.
    const double gate = std::ranges::max(powers) * std::pow(10, kGateDecibels / 10);
    std::erase_if(powers, [&](double power) { return power < gate; });
    double mean = 0;
    for (double power : powers) mean += power / powers.size();
    return 10 * std::log10(mean);
}

} // namespace bake::sound
