/*
 * Renders one note by adding up the layers of its instrument. Each layer gets its own oscillator
 * and filters, and its length comes from its envelope. Pitch and level are worked out once per
 * short block from functions of time alone, and the level moves in a straight line between those
 * points.
 */
#include "bake/sound/Voice.h"

#include "bake/sound/Oscillators.h"

namespace bake::sound {
namespace {

constexpr size_t kControlFrames = 16; ///< pitch and level are worked out this often
constexpr double kVibratoOnset = 0.3; ///< seconds; a player leans into a long note

double secondsOf(const Layer::Envelope& envelope, const Note& note) {
    const double released = note.length + envelope.release;
    const bool diesAway = envelope.decay > 0 && envelope.sustain == 0;
    // A sound that decays to nothing need not wait for its release: with an attack of 0.003 and a
    // decay of 0.4, a note of 1 second stops at 0.403.
    return diesAway ? std::min(released, envelope.attack + envelope.decay) : released;
}

double levelAt(const Layer& layer, const Note& note, double time) {
    // These names bind by position, so they must follow the order of the fields in `Envelope`.
    const auto& [attack, decay, sustain, release] = layer.envelope;
    double level = 1;
    if (time < attack)
        level = std::sin(kTurn / 4 * time / attack);
    else if (decay > 0)
        level = std::lerp(sustain, 1, gainOf(-60 * (time - attack) / decay));
    // The release scales whatever level the note had, and squaring makes it fall fast at first: a
    // quarter is left halfway. The limit at 0 matters because the last block looks past the end.
    if (time > note.length) level *= std::pow(std::max(0.0, 1 - (time - note.length) / release), 2);
    // Tremolo starts at full level and dips to 1 - depth, so it never makes the note louder.
    return level * (1 - layer.tremolo.depth * (1 - std::cos(kTurn * layer.tremolo.hertz * time)) / 2);
}

double hertzAt(const Layer& layer, const Note& note, double time) {
    const double vibrato =
        layer.vibrato.depth * std::min(1.0, time / kVibratoOnset) * std::sin(kTurn * layer.vibrato.hertz * time);
    const double offset = note.slide * std::min(1.0, time / note.length) + valueAt(layer.bend, time) + vibrato;
    // A fixed frequency replaces both the note's pitch and the ratio, but slide, bend and vibrato
    // still move it.
    return (layer.hertz > 0 ? layer.hertz : hertzOf(note.pitch) * layer.ratio) * std::exp2(offset / 12);
}

template <class Oscillator>
void addLayer(Signal& signal, const Layer& layer, const Note& note) {
    const size_t frames = framesIn(secondsOf(layer.envelope, note));
    signal.resize(std::max(signal.size(), frames));
    Oscillator oscillator(layer, hertzAt(layer, note, 0));
    Filter lowpass(layer.lowpass), highpass(layer.highpass);
    const Frame gain = panned(layer.gain, layer.pan);

    double level = 0, levelStep = 0;
    for (size_t i = 0; i < frames; ++i, level += levelStep) {
        if (i % kControlFrames == 0) {
            // This is the end of the block, so the level arrives at its value just as the next
            // block begins. Jumps in level would be heard as clicks.
            const double time = double(i + kControlFrames) / kSampleRate;
            oscillator.tune(hertzAt(layer, note, time), time);
            levelStep = (levelAt(layer, note, time) - level) / kControlFrames;
        }
        double sample = oscillator.next();
        if (layer.lowpass > 0) sample = lowpass.low(sample);
        if (layer.highpass > 0) sample = highpass.high(sample);
        signal[i].left += sample * level * gain.left;
        signal[i].right += sample * level * gain.right;
    }
}

} // namespace

Signal playNote(const Instrument& instrument, const Note& note) {
    Signal signal;
    for (const Layer& layer : instrument) {
        switch (layer.source) {
        case Layer::Source::Tone: addLayer<Tone>(signal, layer, note); break;
        case Layer::Source::Pluck: addLayer<Pluck>(signal, layer, note); break;
        case Layer::Source::Noise: addLayer<Noise>(signal, layer, note); break;
        }
    }
    return signal;
}

} // namespace bake::sound
