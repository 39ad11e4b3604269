#include "bake/sound/Oscillators.h"

namespace bake::sound {
namespace {

constexpr size_t kWaveSize = 1024;
constexpr double kHighestHarmonic = 14000; ///< Hz; leaves room to slide up before aliasing
constexpr double kPluckPoint = 0.21;       ///< along the string
constexpr double kMellowing = 0.3;         ///< share of the previous sample, which is also the delay it adds

/// One cycle, with its first sample again at the end.
std::vector<float> waveOf(const std::vector<double>& harmonics, double hertz) {
    std::vector<float> wave(kWaveSize + 1);
    for (size_t n = 1; n <= harmonics.size() && n * hertz < kHighestHarmonic; ++n) {
        for (size_t i = 0; i <= kWaveSize; ++i) wave[i] += harmonics[n - 1] * std::sin(kTurn * n * i / kWaveSize);
    }
    return wave;
}

double read(const std::vector<float>& wave, double phase) {
    const double position = (phase - std::floor(phase)) * kWaveSize;
    const size_t i = std::min(size_t(position), kWaveSize - 1);
    return wave[i] + (wave[i + 1] - wave[i]) * (position - i);
}

double stringFrames(double hertz) {
    return kSampleRate / std::min(hertz, kHighestHarmonic) - kMellowing;
}

/// Leaves the all-pass between a half and one and a half frames, where it is most even.
size_t wholeFrames(double hertz) {
    return size_t(stringFrames(hertz) - 0.5);
}

} // namespace

double valueAt(Layer::Fading fading, double time) {
    constexpr double kTimeConstants = 3;
    return fading.seconds > 0 ? fading.amount * std::exp(-kTimeConstants * time / fading.seconds) : fading.amount;
}

Tone::Tone(const Layer& layer, double hertz) : layer(layer), wave(waveOf(layer.harmonics, hertz)) {}

void Tone::tune(double hertz, double time) {
    step = hertz / kSampleRate;
    fmDepth = valueAt(layer.fmIndex, time) / kTurn;
}

double Tone::next() {
    static const std::vector<float> kSine = waveOf({1}, 1);
    const double sample = read(wave, phase + (fmDepth != 0 ? fmDepth * read(kSine, modulatorPhase) : 0));
    phase += step;
    modulatorPhase += step * layer.fmRatio;
    return sample;
}

Pluck::Pluck(const Layer& layer, double hertz) : string(wholeFrames(hertz)) {
    constexpr int kHarmonics = 24;
    const size_t frames = wholeFrames(hertz);
    const double fraction = stringFrames(hertz) - frames;
    fineTuning = (1 - fraction) / (1 + fraction);

    std::vector<double> harmonics;
    for (int n = 1; n <= kHarmonics; ++n)
        harmonics.push_back(std::sin(std::numbers::pi * n * kPluckPoint) / std::pow(n, 2.5 - 2 * layer.brightness));
    const std::vector<float> shape = waveOf(harmonics, hertz);
    for (size_t i = 0; i < frames; ++i) string.push(read(shape, double(i) / frames));
}

double Pluck::next() {
    const double sample = string.oldest();
    const double mellowed = (1 - kMellowing) * sample + kMellowing * lastSample;
    lastTuned = fineTuning * (mellowed - lastTuned) + lastMellowed;
    lastMellowed = mellowed;
    lastSample = sample;
    string.push(lastTuned + kDenormalGuard);
    return sample;
}

// Seeded by the frequency, so that the layers of one instrument hiss apart.
Noise::Noise(const Layer& layer, double hertz)
    : random(std::llround(hertz * kSampleRate)), filter(hertz, layer.q), q(layer.q) {}

void Noise::tune(double hertz, double) {
    filter.tune(hertz);
    gain = std::sqrt(q * kSampleRate / (2 * hertz));
}

double Noise::next() {
    return gain * filter.band(2.0 * random() / std::minstd_rand::max() - 1);
}

} // namespace bake::sound
