#pragma once

#include "bake/art/Declaration.h"

namespace bake {

/// The job of a `<font>`: a text-format bitmap font and its pages.
Job planBitmapFont(const Declaration& font);
/// The job of a `<digits>` element: one row of equal cells.
Job planDigitSheet(const Declaration& digits);
/// The job of a `<truetype>` element: a copy of the game's typeface.
Job planTrueType(const Declaration& font);

} // namespace bake
