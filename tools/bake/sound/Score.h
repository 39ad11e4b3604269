#pragma once

#include <string>
#include <vector>

/// What a sound is made of. Times are in seconds and pitches in semitones, with 69 for the A at 440 Hz.
namespace bake::sound {

/// One source of sound with its envelope and filters. docs/sound.md explains each setting.
struct Layer {
    enum class Source { Tone, Pluck, Noise };

    struct Envelope {
        double attack = 0.003;
        double decay = 0; ///< to fall 60 dB towards `sustain`; 0 holds the level
        double sustain = 0;
        double release = 0.05;
    };
    /// An offset that dies away after the note's start.
    struct Fading {
        double amount = 0;
        double seconds = 0;
    };
    struct Wobble {
        double hertz = 0;
        double depth = 0;
    };

    Source source = Source::Tone;
    double gain = 1;
    double pan = 0;
    double ratio = 1; ///< of the note's frequency
    double hertz = 0; ///< if set, the layer ignores the note's pitch
    Envelope envelope;
    Fading bend; ///< semitones
    Wobble vibrato, tremolo;
    double lowpass = 0, highpass = 0;

    std::vector<double> harmonics{1};
    double fmRatio = 1;
    Fading fmIndex;
    double brightness = 0.5; ///< of a pluck
    double q = 1;            ///< how narrow the band of a noise is
};

using Instrument = std::vector<Layer>;

struct Note {
    double start = 0;
    double length = 0;
    double pitch = 69;
    double slide = 0; ///< semitones travelled over its length
    double gain = 1;
};

/// The notes of one instrument and their place in the mix.
struct Track {
    std::string name;
    Instrument instrument;
    std::vector<Note> notes;
    double level = 0; ///< loudness while it plays, in dB against the other tracks
    double pan = 0;
    double reverb = 0;
    double echoSeconds = 0;
    double echoFeedback = 0;
};

/// One sound file: an effect or a tune.
struct Score {
    std::string resource;
    std::vector<Track> tracks;
    double loudness = 0;    ///< dB below full scale
    double roomSeconds = 0; ///< for the reverb to fall 60 dB
    double loopSeconds = 0; ///< 0 if it plays once
};

} // namespace bake::sound
