/*
 * Renders a score into one stereo signal. Each track is played, brought to its level and added to
 * the mix, and a share of it goes to a reverb that all tracks have in common. The end is wrapped
 * or trimmed only once the reverb is in, and the loudness is set last, on what will really be
 * heard.
 */
#include "bake/sound/Mixer.h"

#include "bake/core/Error.h"
#include "bake/sound/Space.h"
#include "bake/sound/Voice.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace bake::sound {
namespace {

constexpr double kCeilingDecibels = -3;  ///< encoding raises peaks a little
constexpr double kSilenceDecibels = -48; ///< below its peak, where an effect is cut off
constexpr double kFadeSeconds = 0.02;
constexpr Frame kUnchanged = {1, 1};

Signal playTrack(const Track& track) {
    std::map<std::tuple<double, double, size_t>, Signal> played; // a tune has few different notes
    Signal signal;
    for (const Note& note : track.notes) {
        // Start and gain are not part of the key, as they are applied when the note is mixed in.
        const auto [entry, isNew] = played.try_emplace({note.pitch, note.slide, framesIn(note.length)});
        if (isNew) entry->second = playNote(track.instrument, note);
        mixInto(signal, entry->second, framesIn(note.start), panned(note.gain, track.pan));
    }
    // No gain can bring silence to a level, so this comes before the loudness is measured.
    if (peakOf(signal) == 0) fail("\"{}\" makes no sound", track.name);
    // In decibels the gain needed is a difference: a track at -26 with a level of -20 is raised by
    // 6. The echo comes later and is not counted.
    amplify(signal, gainOf(track.level - loudnessOf(signal)));
    if (track.echoFeedback > 0) mixInto(signal, echoOf(signal, track.echoSeconds, track.echoFeedback), 0, kUnchanged);
    return signal;
}

/// Whatever rings past the loop's end is heard over its start, as it would be on the second time round.
void wrapTail(Signal& signal, size_t frames) {
    // A tail longer than the loop folds over more than once: with 100 frames, frame 250 lands on
    // 50.
    for (size_t i = frames; i < signal.size(); ++i) {
        signal[i % frames].left += signal[i].left;
        signal[i % frames].right += signal[i].right;
    }
    signal.resize(frames);
}

void trimTail(Signal& signal) {
    // Measured from the peak, so the trimming stops at the loudest frame at the latest and can't
    // empty the signal.
    const double silence = peakOf(signal) * gainOf(kSilenceDecibels);
    while (std::max(std::abs(signal.back().left), std::abs(signal.back().right)) < silence) signal.pop_back();
    const size_t fade = std::min(framesIn(kFadeSeconds), signal.size());
    // Runs backward from the last frame, which becomes 0. Over four frames the factors are 0,
    // 0.25, 0.5 and 0.75.
    for (size_t i = 0; i < fade; ++i) {
        Frame& frame = signal[signal.size() - 1 - i];
        frame = {frame.left * i / fade, frame.right * i / fade};
    }
}

} // namespace

Signal render(const Score& score) {
    Signal mix, sentToRoom;
    for (const Track& track : score.tracks) {
        const Signal signal = playTrack(track);
        mixInto(mix, signal, 0, kUnchanged);
        mixInto(sentToRoom, signal, 0, panned(track.reverb, 0));
    }
    mixInto(mix, reverbOf(sentToRoom, score.roomSeconds), 0, kUnchanged);

    if (score.loopSeconds > 0)
        wrapTail(mix, framesIn(score.loopSeconds));
    else
        trimTail(mix);
    // The smaller gain wins: if the loudness asks for 4 but the peak allows only 2, the result
    // stays quieter than asked.
    amplify(mix, std::min(gainOf(score.loudness - loudnessOf(mix)), gainOf(kCeilingDecibels) / peakOf(mix)));
    return mix;
}

} // namespace bake::sound
