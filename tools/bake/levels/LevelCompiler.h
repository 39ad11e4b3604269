#pragma once

#include "bake/levels/Interpreter.h"

namespace bake::levels {

/// Turns a level's text into a checked and dressed course with its collision tiles. Throws a LevelError on a fault.
Course compileLevel(const SourceFile& level, const Library& library);

} // namespace bake::levels
