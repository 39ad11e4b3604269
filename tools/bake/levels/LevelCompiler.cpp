/*
 * Runs a level through a fixed order of steps: the rules judge the laid course before it is
 * dressed, and collision tiles come last.
 */
#include "bake/levels/LevelCompiler.h"

#include "bake/levels/CollisionTiles.h"
#include "bake/levels/Rules.h"

namespace bake::levels {

Course compileLevel(const SourceFile& level, const Library& library) {
    Interpreter interpreter(library);
    interpreter.lay(level);
    checkRules(interpreter.course);
    interpreter.dress();
    layCollisionTiles(interpreter.course);
    // Returning a member would copy it without the move.
    return std::move(interpreter.course);
}

} // namespace bake::levels
