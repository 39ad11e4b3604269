#pragma once

#include "bake/sound/Harmony.h"

#include <string>

namespace bake::sound {

/// The bars that one track plays in one section. Its times are in steps.
class Phrase {
public:
    /// A note as written, which may stand for a tone of whatever chord it is played over.
    struct Stroke {
        double start = 0, length = 1;
        std::vector<std::string> symbols; ///< sounded together
        double gain = 1;
    };

    /// Adds bars of `stepsPerBar` words each, with `|` between them.
    void append(const std::vector<std::string>& words, int stepsPerBar);

    std::vector<Stroke> strokes;
    int steps = 0;

private:
    void addWord(std::string word, double start, double length);

    bool isSounding = false;
};

/// The words of each bar.
std::vector<std::vector<std::string>> barsOf(const std::vector<std::string>& words);
/// The pitch that a stroke's symbol stands for, in a track whose range starts at `floor`.
int pitchOf(const std::string& symbol, const Chord& chord, int floor);

} // namespace bake::sound
