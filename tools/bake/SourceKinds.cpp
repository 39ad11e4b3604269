/*
 * Pairs each content folder with a code hash and its job planner, in a static table that outlives
 * the returned span.
 */
#include "bake/SourceKinds.h"

#include "bake/art/Art.h"
#include "bake/levels/Levels.h"
#include "bake/sound/Sounds.h"

namespace bake {

std::span<const SourceKind> sourceKinds() {
    static constexpr SourceKind kKinds[] = {
        {"art", ART_CODE_HASH, planArt},
        {"levels", LEVELS_CODE_HASH, planLevels},
        {"sound", SOUND_CODE_HASH, planSounds},
    };
    return kKinds;
}

} // namespace bake
