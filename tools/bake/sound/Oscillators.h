#pragma once

#include "bake/sound/DelayLine.h"
#include "bake/sound/Filter.h"
#include "bake/sound/Score.h"

#include <random>

/// The three sources of a layer. Each is told its frequency now and then by `tune`, and asked for samples by `next`.
namespace bake::sound {

/// A sum of harmonics, whose phase a second sine may modulate.
class Tone {
public:
    Tone(const Layer& layer, double hertz);
    void tune(double hertz, double time);
    double next();

private:
    const Layer& layer;
    std::vector<float> wave;
    double phase = 0, modulatorPhase = 0, step = 0, fmDepth = 0; ///< in turns
};

/// A plucked string: a wave that goes round a delay line and loses its treble on the way. It keeps its first pitch.
class Pluck {
public:
    Pluck(const Layer& layer, double hertz);
    void tune(double, double) {}
    double next();

private:
    DelayLine string;
    double fineTuning; ///< coefficient of the all-pass that delays by the period's fraction of a frame
    double lastSample = 0, lastMellowed = 0, lastTuned = 0;
};

/// A band of noise round the pitch, at the same power whatever its width.
class Noise {
public:
    Noise(const Layer& layer, double hertz);
    void tune(double hertz, double time);
    double next();

private:
    std::minstd_rand random;
    Filter filter;
    double q, gain = 0;
};

/// What is left of a fading offset at a time.
double valueAt(Layer::Fading fading, double time);

} // namespace bake::sound
