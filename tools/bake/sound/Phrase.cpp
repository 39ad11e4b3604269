/*
 * Turns the written words of a track into strokes, and a stroke's symbols into pitches once a
 * chord and a floor are known. `append` cuts the words into bars and gives each word one step,
 * while `addWord` calls itself for bracketed groups, so strokes may start and last fractions of a
 * step. Whether a note is sounding is kept between calls, so a hold may open a later bar.
 */
#include "bake/sound/Phrase.h"

#include "bake/core/Error.h"
#include "bake/core/Strings.h"

namespace bake::sound {
namespace {

constexpr double kAccented = 1.4, kSoft = 0.55;

} // namespace

// The list starts with one bar, so no words give one empty bar, and a `|` at the very end adds an
// empty one.
std::vector<std::vector<std::string>> barsOf(const std::vector<std::string>& words) {
    std::vector<std::vector<std::string>> bars(1);
    for (const std::string& word : words) {
        if (word == "|")
            bars.emplace_back();
        else
            bars.back().push_back(word);
    }
    return bars;
}

int pitchOf(const std::string& symbol, const Chord& chord, int floor) {
    if (symbol == "x") return floor;
    if (symbol == "r") return chord.bass(floor);
    if (symbol == "R") return chord.bass(floor + kOctave);
    if (symbol == "t") return chord.third(floor);
    if (symbol == "f") return chord.fifth(floor);
    if (symbol.size() == 1 && symbol[0] >= '1' && symbol[0] <= '9') return chord.tone(symbol[0] - '0', floor);
    return pitchOf(symbol);
}

void Phrase::append(const std::vector<std::string>& words, int stepsPerBar) {
    int barNumber = 0;
    for (const auto& bar : barsOf(words)) {
        ++barNumber;
        if (std::ssize(bar) != stepsPerBar) fail("bar {} has {} steps, not {}", barNumber, bar.size(), stepsPerBar);
        for (const std::string& word : bar) addWord(word, steps++, 1);
    }
}

void Phrase::addWord(std::string word, double start, double length) {
    if (word.starts_with('(') && word.ends_with(')')) {
        const auto pieces = words(word.substr(1, word.size() - 2));
        // In a group of two on step 3, each share is 0.5, so the pieces start at 3 and 3.5.
        const double share = length / pieces.size();
        for (size_t i = 0; i < pieces.size(); ++i) addWord(pieces[i], start + i * share, share);
    } else if (word == ".") {
        isSounding = false;
    } else if (word == "-") {
        if (!isSounding) fail("\"-\" has no note to hold");
        // A hold stretches the last stroke in place: a note and two full-step holds make one
        // stroke of length 3.
        strokes.back().length += length;
    } else {
        const double gain = word.ends_with('!') ? kAccented : word.ends_with('?') ? kSoft : 1;
        // The mark goes before the split, since it belongs to all the symbols joined by `+`.
        if (gain != 1) word.pop_back();
        strokes.push_back({start, length, split(word, '+'), gain});
        // Tried now, while a fault can still name its line.
        for (const std::string& symbol : strokes.back().symbols) pitchOf(symbol, Chord("C"), 0);
        isSounding = true;
    }
}

} // namespace bake::sound
