/*
 * Turns note names and chord symbols into pitches counted in semitones. One parser takes the
 * letter off the front of either and leaves the octave or the chord kind to its caller. A chord
 * stores only pitch classes, which its methods place at or above a floor.
 */
#include "bake/sound/Harmony.h"

#include "bake/core/Error.h"

#include <algorithm>
#include <map>
#include <optional>

namespace bake::sound {
namespace {

// Semitones above the root. The second and third entries must stay in place, as third() and
// fifth() pick them by index.
const std::map<std::string_view, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},         {"m", {0, 3, 7}},    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"dim", {0, 3, 6}},
    {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}}, {"sus2", {0, 2, 7}},   {"sus4", {0, 5, 7}},
};

/// Takes a letter and its accidental off the front of `text`; gives its semitones above C.
std::optional<int> takeLetter(std::string_view& text) {
    constexpr int kFromA[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    const int natural = kFromA[text[0] - 'A'];
    text.remove_prefix(1);
    // Gives 1, -1 or 0. `Cb` so becomes -1 and `B#` 12, outside one octave, which firstFrom()
    // allows for.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    if (accidental != 0) text.remove_prefix(1);
    return natural + accidental;
}

int firstFrom(int floor, int pitchClass) {
    // The remainder of a negative number is negative in C++, hence the second round: from floor
    // 60, class 7 gives -53 % 12 = -5, then 7, so 67.
    return floor + ((pitchClass - floor) % kOctave + kOctave) % kOctave;
}

} // namespace

int pitchOf(std::string_view name) {
    std::string_view octave = name;
    const auto letter = takeLetter(octave);
    if (!letter || octave.size() != 1 || octave[0] < '0' || octave[0] > '9') fail("\"{}\" is not a note", name);
    return *letter + kOctave * (octave[0] - '0' + 1);
}

Chord::Chord(std::string_view symbol) {
    const size_t slash = symbol.find('/');
    std::string_view kindName = symbol.substr(0, slash);
    std::string_view bassName = slash == std::string_view::npos ? "" : symbol.substr(slash + 1);
    const auto root = takeLetter(kindName);
    const auto bass = slash == std::string_view::npos ? root : takeLetter(bassName);
    const auto kind = kChordKinds.find(kindName);
    // Text left after the bass letter is refused too.
    if (!root || !bass || !bassName.empty() || kind == kChordKinds.end()) fail("\"{}\" is not a chord", symbol);
    for (int interval : kind->second) pitchClasses.push_back(*root + interval);
    bassClass = *bass;
}

int Chord::tone(int n, int floor) const {
    std::vector<int> pitches;
    for (int pitchClass : pitchClasses) pitches.push_back(firstFrom(floor, pitchClass));
    std::ranges::sort(pitches);
    const int count = pitches.size();
    // Past the last note it starts over an octave higher: C major from 60 is 60, 64, 67, and its
    // fourth tone is 72. `n` must be at least 1.
    return pitches[(n - 1) % count] + kOctave * ((n - 1) / count);
}

int Chord::bass(int floor) const {
    return firstFrom(floor, bassClass);
}

int Chord::third(int floor) const {
    // Starting one above the bass keeps the two apart when the bass is itself the third: `D/F#`
    // from 36 has bass 42 and third 54.
    return firstFrom(bass(floor) + 1, pitchClasses[1]);
}

int Chord::fifth(int floor) const {
    return firstFrom(bass(floor) + 1, pitchClasses[2]);
}

} // namespace bake::sound
