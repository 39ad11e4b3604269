#include "bake/SourceKinds.h"

#include "bake/art/Art.h"

namespace bake {

std::span<const SourceKind> sourceKinds() {
    static constexpr SourceKind kKinds[] = {
        {"art", ART_CODE_HASH, planArt},
    };
    return kKinds;
}

} // namespace bake
