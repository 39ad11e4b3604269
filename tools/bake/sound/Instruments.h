#pragma once

#include "bake/sound/Line.h"
#include "bake/sound/Score.h"

namespace bake::sound {

/// The instruments that a source may name.
class Instruments {
public:
    /// Reads an `instrument NAME` line and its layers.
    void define(Line& line);
    /// A track with no notes yet, placed in the mix by the line's `level`, `pan` and `reverb`.
    Track newTrack(const std::string& instrument, Line& line, double usualReverb) const;

private:
    std::map<std::string, Instrument> byName;
};

} // namespace bake::sound
