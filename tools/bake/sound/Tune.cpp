/*
 * Reads a tune's lines into a score whose tracks hold timed notes. The heading fixes the metre and
 * tempo, on which later lines depend; then tracks, patterns and sections are stored by name, and
 * each `play` turns a section's phrases into notes at the current end of the tune. Since lines
 * take effect in order, a name must be defined above its first use. Positions are counted in steps
 * and become seconds only when a note is struck.
 */
#include "bake/sound/Tune.h"

#include "bake/sound/Phrase.h"

#include <random>

namespace bake::sound {
namespace {

constexpr double kTuneLoudness = -20; ///< not a setting: no tune may be louder than the next
constexpr double kUsualRoomSeconds = 1.8;
constexpr double kUsualReverb = 0.25;
constexpr double kOffbeatGain = 0.85;
constexpr double kUnevenness = 0.16; ///< no two strokes of a player are equally strong
constexpr Range kTempo = {30, 300}, kCount = {1, 12}, kSwing = {0, 0.5}, kOctaves = {-3, 3};
constexpr Range kEchoSteps = {0.25, 16}, kEchoFeedback = {0, 0.8}, kHold = {0.1, 4};

using Words = std::vector<std::string>;

template <class Value>
Value& named(std::map<std::string, Value>& values, const std::string& name, std::string_view kind) {
    // A lookup with `find` never adds an entry, so a misspelt name is reported instead of becoming
    // an empty pattern or section.
    const auto found = values.find(name);
    if (found == values.end()) fail("unknown {} \"{}\"", kind, name);
    return found->second;
}

/// Turns a tune's lines, in their order, into the notes of a score.
class TuneReader {
public:
    explicit TuneReader(const Instruments& instruments) : instruments(instruments) {}

    Score read(Line& tune) {
        std::vector<Line> statements = tune.takeBlock();
        tune.read([&] { readHeading(tune); });
        for (Line& line : statements) {
            std::vector<Line> parts = line.words[0] == "section" ? line.takeBlock() : std::vector<Line>();
            line.read([&] { readStatement(line); });
            // By now `readStatement` has checked the section's name and created it, so the
            // subscript finds that entry.
            for (Line& part : parts) part.read([&] { readPart(part, sections[line.words[1]]); });
        }
        tune.read([&] {
            if (stepsPlayed == 0 || score.tracks.empty()) fail("the tune plays nothing");
            for (const Track& track : score.tracks)
                if (track.notes.empty()) fail("the track \"{}\" is never played", track.name);
        });
        // The loop ends where the next step would start, not where the last note or its tail ends.
        score.loopSeconds = secondsAt(stepsPlayed);
        return score;
    }

private:
    /// How a track turns strokes into notes.
    struct Performer {
        // An index and not a pointer, because `score.tracks` may move its elements as more tracks
        // are added.
        size_t track;
        int floor, octave;
        double hold;
    };
    struct Section {
        // `play` can look a chord up by its step, and the size of the list is the section's
        // length.
        std::vector<Chord> chords; ///< one a step
        std::map<std::string, Phrase> phrases;
    };

    int stepsPerBar() const { return beats * stepsPerBeat; }

    /// Swing moves the start of every second step.
    double secondsAt(double step) const {
        // Times within a pair of steps are stretched evenly, so their order is kept and even steps
        // stay in place. With a swing of 0.3, step 1 moves to 1.3, step 0.5 to 0.65, and step 2
        // stays at 2.
        const double intoPair = std::fmod(step, 2);
        return (step + swing * std::min(intoPair, 2 - intoPair)) * stepSeconds;
    }

    void readHeading(Line& line) {
        line.expect("tune RESOURCE");
        score = {.resource = line.words[1],
                 .loudness = kTuneLoudness,
                 .roomSeconds = line.number("room", kDuration, kUsualRoomSeconds)};
        beats = int(line.number("beats", kCount, 4));
        stepsPerBeat = int(line.number("steps", kCount, 2));
        // At tempo 120 with 2 steps a beat, a step lasts 60 / 120 / 2 = 0.25 seconds.
        // `stepsPerBeat` has to be read first.
        stepSeconds = 60 / line.number("tempo", kTempo, 120) / stepsPerBeat;
        swing = line.number("swing", kSwing, 0);
    }

    void readStatement(Line& line) {
        const std::string& command = line.words[0];
        if (command == "track") {
            readTrack(line);
        } else if (command == "pattern") {
            if (line.words.size() < 3) fail("expected \"pattern NAME BARS\"");
            // The words are expanded before the pattern's entry exists, so the first line of a
            // pattern cannot refer to the pattern itself.
            const Words bars = expanded(line, 2);
            Words& pattern = patterns[line.words[1]];
            // A further line with the same name continues the pattern, and the added bar line
            // keeps its first bar apart from the last one so far.
            if (!pattern.empty()) pattern.push_back("|");
            pattern.insert(pattern.end(), bars.begin(), bars.end());
        } else if (command == "section") {
            line.expect("section NAME");
            if (!sections.try_emplace(line.words[1]).second) fail("there is already a section \"{}\"", line.words[1]);
        } else if (command == "play") {
            // The names may come from patterns too, so an order of sections can be written once
            // and repeated.
            for (const std::string& name : expanded(line, 1)) play(named(sections, name, "section"));
        } else {
            fail("\"{}\" is not track, pattern, section or play", command);
        }
    }

    void readTrack(Line& line) {
        line.expect("track NAME");
        const std::string& name = line.words[1];
        // The track's index is the size of the list before the track is added below, so this has
        // to come first.
        const Performer performer{score.tracks.size(), pitchOf(line.text("from").value_or("C4")),
                                  int(line.number("octave", kOctaves, 0)), line.number("hold", kHold, 1)};
        if (!performers.emplace(name, performer).second) fail("there is already a track \"{}\"", name);
        Track& track =
            score.tracks.emplace_back(instruments.newTrack(line.text("instrument").value_or(name), line, kUsualReverb));
        const auto echo = line.numbers("echo", {kEchoSteps, kEchoFeedback});
        track.name = name;
        // The delay is written in steps and ignores swing: 3 steps of 0.25 seconds make 0.75
        // seconds.
        track.echoSeconds = echo[0] * stepSeconds;
        track.echoFeedback = echo[1];
    }

    void readPart(const Line& line, Section& section) {
        const std::string& name = line.words[0];
        // This word is taken before any track name is looked up, so a track called `chords` could
        // not be given a phrase.
        if (name == "chords") return readChords(expanded(line, 1), section);
        named(performers, name, "track");
        // `play` takes a section's length and harmony from its chords, so a phrase without them
        // could not be placed.
        if (section.chords.empty()) fail("a section starts with its chords");
        // Several lines for one track in a section add to the same phrase, one after the other.
        section.phrases[name].append(expanded(line, 1), stepsPerBar());
    }

    void readChords(const Words& words, Section& section) const {
        for (const Words& bar : barsOf(words)) {
            if (bar.empty()) fail("a bar has no chord");
            // The chords of a bar share its steps as evenly as whole steps allow. In a bar of 8
            // steps, two chords get 4 each, and three chords get 3, 3 and 2.
            for (int step = 0; step < stepsPerBar(); ++step)
                section.chords.emplace_back(bar[step * bar.size() / stepsPerBar()]);
        }
    }

    /// The line's words from `first` on, each `@name` replaced by that pattern.
    Words expanded(const Line& line, size_t first) {
        Words words;
        for (size_t i = first; i < line.words.size(); ++i) {
            const std::string& word = line.words[i];
            // Patterns are stored already expanded, so one replacement is enough even where a
            // pattern was built from others.
            const Words meant = word.starts_with('@') ? named(patterns, word.substr(1), "pattern") : Words{word};
            words.insert(words.end(), meant.begin(), meant.end());
        }
        return words;
    }

    void play(const Section& section) {
        const int steps = section.chords.size();
        for (const auto& [name, phrase] : section.phrases) {
            // `phrase.steps` is not 0 here, because `append` takes at least one bar and refuses a
            // bar of the wrong size.
            if (steps % phrase.steps != 0)
                fail("the {} bars of \"{}\" do not fill a section of {}", phrase.steps / stepsPerBar(), name,
                     steps / stepsPerBar());
            // A phrase shorter than its section repeats: 2 bars in a section of 8 are played four
            // times, each time over the chords found at that place.
            for (int offset = 0; offset < steps; offset += phrase.steps) {
                // The chord is that of the step in which the stroke starts. A note held into the
                // next chord keeps its pitch.
                for (const auto& stroke : phrase.strokes)
                    strike(performers.at(name), stroke, section.chords[offset + int(stroke.start)],
                           stepsPlayed + offset);
            }
        }
        // The position moves on only after all phrases are placed, so that they start together.
        stepsPlayed += steps;
    }

    void strike(const Performer& performer, const Phrase::Stroke& stroke, const Chord& chord, int phraseStart) {
        const double step = phraseStart + stroke.start;
        const double start = secondsAt(step);
        // Only strokes exactly on a beat get full strength. With 2 steps a beat, step 4 gets 1,
        // while steps 5 and 4.5 get 0.85.
        const double stress = std::fmod(step, stepsPerBeat) == 0 ? 1 : kOffbeatGain;
        for (const std::string& symbol : stroke.symbols) {
            // The length is the difference of two swung times, so with a hold of 1 a note ends
            // just where the next step starts. The random factor lies between 0.84 and 1 and is
            // drawn anew for each symbol.
            score.tracks[performer.track].notes.push_back(
                {.start = start,
                 .length = (secondsAt(step + stroke.length) - start) * performer.hold,
                 .pitch = pitchOf(symbol, chord, performer.floor) + double(kOctave * performer.octave),
                 .gain = stroke.gain * stress * (1 - kUnevenness * random() / std::minstd_rand::max())});
        }
    }

    // Only a reference is kept, so the instruments must outlive the reader.
    const Instruments& instruments;
    Score score;
    int beats = 0, stepsPerBeat = 0, stepsPlayed = 0;
    double stepSeconds = 0, swing = 0;
    std::map<std::string, Performer> performers;
    std::map<std::string, Words> patterns;
    std::map<std::string, Section> sections;
    // It keeps its default seed, so the same tune gets the same gains in every run. An added note
    // shifts the draws of all notes struck after it.
    std::minstd_rand random;
};

} // namespace

Score readTune(Line& line, const Instruments& instruments) {
    return TuneReader(instruments).read(line);
}

} // namespace bake::sound
