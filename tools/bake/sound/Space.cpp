/*
 * Makes the reverb and the echo of a finished signal, without the dry sound itself. Both mix the
 * input to mono, run it through delay lines and go on after its end until the tail has faded. The
 * reverb first cuts the bass and smears the sound through four all-passes, then lets eight lines
 * of a hall feed each other.
 */
#include "bake/sound/Space.h"

#include "bake/sound/DelayLine.h"
#include "bake/sound/Filter.h"

#include <array>

namespace bake::sound {
namespace {

// Lengths in frames. They are primes, so that no two paths ring together.
constexpr std::array<size_t, 4> kDiffusers = {139, 227, 379, 523};
constexpr std::array<size_t, 8> kWalls = {1153, 1409, 1693, 1987, 2297, 2633, 2971, 3389};
constexpr float kDiffusion = 0.62f;
constexpr float kWallTreble = 0.55f;  ///< 1 would reflect all of it
constexpr double kLowestReverb = 180; ///< Hz; bass in the reverb muddies a mix
constexpr double kHighestEcho = 3500;

float monoAt(const Signal& signal, size_t i) {
    return i < signal.size() ? (signal[i].left + signal[i].right) / 2 : 0;
}

/// An all-pass: it smears a click without colouring it.
float diffuse(DelayLine& line, float sample) {
    const float delayed = line.oldest();
    const float fed = sample + kDiffusion * delayed + kDenormalGuard;
    line.push(fed);
    // The same coefficient feeds back with a plus and forward with a minus. This balance keeps all
    // frequencies equally strong, so the two must change together.
    return delayed - kDiffusion * fed;
}

/// A feedback delay network: what leaves each line is spread over all of them.
class Hall {
public:
    explicit Hall(double seconds) {
        // A line loses level in proportion to its length, so all of them fall 60 dB in the same
        // time. With 2 seconds, 1153 frames last 26 ms and cost 0.78 dB, a gain of 0.91.
        for (size_t frames : kWalls)
            walls.push_back({DelayLine(frames), float(gainOf(-60.0 * frames / kSampleRate / seconds))});
    }

    Frame next(float sample) {
        float sum = 0;
        // The sum must be complete before the first line is pushed, as each line receives a part
        // of it.
        for (Wall& wall : walls) {
            wall.reflected += kWallTreble * (wall.line.oldest() * wall.gain - wall.reflected);
            sum += wall.reflected;
        }
        Frame heard;
        for (size_t i = 0; i < walls.size(); ++i) {
            const float sign = i % 4 < 2 ? 0.5f : -0.5f;
            (i % 2 ? heard.right : heard.left) += sign * walls[i].reflected;
            // Taking a quarter of the sum from each of eight lines mixes them without changing
            // their total energy, so only the gains and the treble loss make the hall fade.
            walls[i].line.push(walls[i].reflected - sum * 2 / kWalls.size() + sign * sample + kDenormalGuard);
        }
        return heard;
    }

private:
    struct Wall {
        DelayLine line;
        float gain;
        float reflected = 0;
    };
    std::vector<Wall> walls;
};

} // namespace

Signal reverbOf(const Signal& dry, double seconds) {
    Signal wet(dry.size() + framesIn(seconds));
    std::vector<DelayLine> diffusers(kDiffusers.begin(), kDiffusers.end());
    Filter bassCut(kLowestReverb);
    Hall hall(seconds);
    for (size_t i = 0; i < wet.size(); ++i) {
        float sample = bassCut.high(monoAt(dry, i));
        for (DelayLine& line : diffusers) sample = diffuse(line, sample);
        wet[i] = hall.next(sample);
    }
    return wet;
}

Signal echoOf(const Signal& dry, double seconds, double feedback) {
    // With a feedback of 0.5 this is 9.97 rounded up to 10 repeats. The feedback has to stay below
    // 1 for the tail to end.
    const double repeats = std::ceil(std::log(gainOf(-60)) / std::log(feedback));
    Signal wet(dry.size() + framesIn(seconds * repeats));
    DelayLine left(framesIn(seconds)), right(framesIn(seconds));
    Filter dull(kHighestEcho);
    for (size_t i = 0; i < wet.size(); ++i) {
        wet[i] = {left.oldest(), right.oldest()};
        // Sound enters on the left, crosses to the right and comes back here. A feedback of 0.5
        // gives at most 0.5 on the left after one delay and 0.25 on the right after two.
        left.push(feedback * dull.low(monoAt(dry, i) + wet[i].right));
        right.push(feedback * wet[i].left);
    }
    return wet;
}

} // namespace bake::sound
