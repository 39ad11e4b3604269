#pragma once

#include "engine/animation/Rig.h"
#include "engine/render/Texture.h"

namespace engine {

/// A loaded rig with its pictures, shared by every node that shows it.
struct RigData : Rig {
    struct Picture {
        Ref<Texture> page;
        Rect source;
    };

    // Both give null, and a fault, if anything is missing or broken.
    static std::shared_ptr<const RigData> loadArmature(std::string_view file);
    static std::shared_ptr<const RigData> loadSkeleton(std::string_view file, std::string_view atlasFile);

    /// Null, and a fault, for one that the rig lacks.
    const Motion* findMotion(std::string_view name) const;
    const Motion* findMotion(int index) const;

    std::string file;
    std::vector<Picture> pictures;
};

} // namespace engine
