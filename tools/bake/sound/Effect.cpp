/*
 * Reads a sound effect into a score. The header gives the loudness, room and loop, and each line
 * under it becomes one track, which plays a list of notes on a named instrument at even steps.
 * Each line is read within its own read(), so a fault names the line it came from.
 */
#include "bake/sound/Effect.h"

#include "bake/core/Strings.h"
#include "bake/sound/Harmony.h"
#include "bake/sound/Signal.h"

namespace bake::sound {
namespace {

constexpr double kUsualLoudness = -23;
constexpr double kUsualRoomSeconds = 0.7;
constexpr double kUsualReverb = 0.12;
constexpr Range kTimes = {1, 200};

/// `C5`, or `C5>G5` for a slide.
Note readNote(const std::string& text) {
    const size_t arrow = text.find('>');
    const double pitch = pitchOf(text.substr(0, arrow));
    // The slide is a distance in semitones and not a target: `C5>G5` gives pitch 72 and slide 79 -
    // 72 = 7.
    return {.pitch = pitch, .slide = arrow == std::string::npos ? 0 : pitchOf(text.substr(arrow + 1)) - pitch};
}

Track readEvent(Line& line, const Instruments& instruments) {
    line.expect("START INSTRUMENT NOTES LENGTH");
    Track track = instruments.newTrack(line.words[1], line, kUsualReverb);
    const double start = numberIn(line.words[0], kSeconds);
    const double length = numberIn(line.words[3], kDuration);
    const double every = line.number("every", kSeconds, 0);
    const double swell = line.number("swell", kDecibels, 0);
    const auto notes = split(line.words[2], ',');
    // The whole list is repeated: two notes with times=3 make six.
    const size_t count = notes.size() * size_t(line.number("times", kTimes, 1));
    for (size_t i = 0; i < count; ++i) {
        Note& note = track.notes.emplace_back(readNote(notes[i % notes.size()]));
        // Without `every` the step is 0, and all the notes start together as a chord.
        note.start = start + i * every;
        note.length = length;
        // The swell is spread over the notes but not quite reached: 6 dB over three notes gives 0,
        // 2 and 4.
        note.gain = gainOf(swell * i / count);
    }
    return track;
}

} // namespace

Score readEffect(Line& line, const Instruments& instruments) {
    // Taken before read(), which fails if the block is still there when its work is done.
    std::vector<Line> events = line.takeBlock();
    Score score;
    line.read([&] {
        line.expect("effect RESOURCE");
        if (events.empty()) fail("the effect has no events");
        score = {.resource = line.words[1],
                 .loudness = line.number("loudness", kDecibels, kUsualLoudness),
                 .roomSeconds = line.number("room", kDuration, kUsualRoomSeconds),
                 .loopSeconds = line.number("loop", kDuration, 0)};
    });
    for (Line& event : events) event.read([&] { score.tracks.push_back(readEvent(event, instruments)); });
    return score;
}

} // namespace bake::sound
