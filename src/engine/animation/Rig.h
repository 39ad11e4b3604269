#pragma once

#include "engine/animation/Motion.h"
#include "engine/core/Geometry.h"

namespace engine {

/// A figure of bones, each showing at most one picture, and its motions. Coordinates count from its origin.
/// It knows its pictures by number only, so that the baker can pose it too.
struct Rig {
    struct Bone {
        std::string name;
        size_t parent = 0; ///< comes before it; the first bone is the root and has none
        Vec2 position;     ///< of its pivot, from the parent's
        ChannelValues rest;
        bool isAdditive = false;
    };

    struct Look {
        size_t picture = 0;
        Rect target; ///< from the bone's pivot; empty if this skin has nothing to show
    };

    struct Skin {
        std::string name;
        std::vector<std::vector<Look>> looks; ///< of every bone
    };

    Rect box;
    std::vector<Bone> bones;
    std::vector<size_t> drawOrder;
    std::vector<Skin> skins; ///< at least one
    std::vector<Motion> motions;
};

} // namespace engine
