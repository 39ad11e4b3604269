/*
 * Reads instruments, each a name with one or more layers of sound, and opens tracks that play
 * them. Every layer line is turned into a Layer from its source word and its settings, which are
 * checked against the ranges below. Tracks find their instrument by name, so it has to be defined
 * before the line that uses it.
 */
#include "bake/sound/Instruments.h"

#include "bake/core/Strings.h"
#include "bake/sound/Signal.h"

namespace bake::sound {
namespace {

// Leaves out 0, so the fallback of `hz`, `lowpass` and `highpass` can't be written in a source and
// means that none was given.
constexpr Range kHertz = {20, 18000};
constexpr Range kRatio = {0.1, 40};
constexpr Range kWobbleHertz = {0, 200};
constexpr Range kSemitones = {-48, 48};
constexpr Range kFmIndex = {0, 20};
constexpr Range kQ = {0.3, 100};

void readSource(Line& line, Layer& layer) {
    line.expect("tone|pluck|noise");
    // Each branch takes only the settings of its own source. A `q` on a tone is therefore left
    // over, and Line::read() reports it as unknown.
    const std::string& source = line.words[0];
    if (source == "tone") {
        layer.source = Layer::Source::Tone;
        // A single harmonic of strength 1 is a plain sine.
        layer.harmonics = toNumbers(line.text("harmonics").value_or("1"));
        // `fm=2,3,0.5` is a ratio of 2 and an index of 3 that fades over 0.5 seconds. Without the
        // setting all three are 0, and the tone is not modulated.
        const auto fm = line.numbers("fm", {kRatio, kFmIndex, kSeconds});
        layer.fmRatio = fm[0];
        layer.fmIndex = {fm[1], fm[2]};
    } else if (source == "pluck") {
        layer.source = Layer::Source::Pluck;
        layer.brightness = line.number("brightness", kShare, layer.brightness);
    } else if (source == "noise") {
        layer.source = Layer::Source::Noise;
        layer.q = line.number("q", kQ, layer.q);
    } else {
        fail("\"{}\" is not tone, pluck or noise", source);
    }
}

Layer::Envelope readEnvelope(Line& line) {
    // A default envelope supplies the value of each part that the line leaves out.
    const Layer::Envelope usual;
    return {line.number("attack", kDuration, usual.attack), line.number("decay", kSeconds, usual.decay),
            line.number("sustain", kShare, usual.sustain), line.number("release", kDuration, usual.release)};
}

template <class Pair>
Pair readPair(Line& line, const std::string& name, Range first, Range second) {
    const auto values = line.numbers(name, {first, second});
    return {values[0], values[1]};
}

Layer readLayer(Line& line) {
    Layer layer;
    readSource(line, layer);
    layer.gain = gainOf(line.number("gain", kDecibels, 0));
    layer.pan = line.number("pan", kPan, 0);
    layer.ratio = line.number("ratio", kRatio, 1);
    layer.hertz = line.number("hz", kHertz, 0);
    layer.envelope = readEnvelope(line);
    layer.bend = readPair<Layer::Fading>(line, "bend", kSemitones, kDuration);
    layer.vibrato = readPair<Layer::Wobble>(line, "vibrato", kWobbleHertz, kSemitones);
    layer.tremolo = readPair<Layer::Wobble>(line, "tremolo", kWobbleHertz, kShare);
    layer.lowpass = line.number("lowpass", kHertz, 0);
    layer.highpass = line.number("highpass", kHertz, 0);
    return layer;
}

} // namespace

void Instruments::define(Line& line) {
    std::vector<Line> layers = line.takeBlock();
    line.read([&] {
        line.expect("instrument NAME");
        if (layers.empty()) fail("the instrument has no layers");
        // Enters the name and finds duplicates in one step. The failure comes before any layer is
        // read, so the first instrument of that name is not added to.
        if (!byName.try_emplace(line.words[1]).second) fail("there is already an instrument \"{}\"", line.words[1]);
    });
    // Each layer has its own read(), so a fault names the layer's line and not the instrument's.
    for (Line& layer : layers) layer.read([&] { byName[line.words[1]].push_back(readLayer(layer)); });
}

Track Instruments::newTrack(const std::string& instrument, Line& line, double usualReverb) const {
    const auto found = byName.find(instrument);
    if (found == byName.end()) fail("unknown instrument \"{}\"", instrument);
    return {.name = instrument,
            .instrument = found->second,
            .level = line.number("level", kDecibels, 0),
            .pan = line.number("pan", kPan, 0),
            .reverb = line.number("reverb", kShare, usualReverb)};
}

} // namespace bake::sound
