#pragma once

#include "bake/art/picture/Box.h"
#include "bake/core/Files.h"

namespace bake {

/// One line of text as shapes. x counts from its start, y from the middle of a Chinese character.
struct TextShape {
    std::string path; ///< SVG path data
    double advance = 0;
    Box ink;
    bool isComplete = true; ///< false if the typeface lacks a character
};

/// Sets a line in the game's typeface; `spacing` is added between characters.
TextShape shapeText(const std::string& line, double size, double spacing = 0);
/// The TrueType file of the game's typeface.
fs::path typefaceFile();

} // namespace bake
