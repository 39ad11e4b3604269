/*
 * Walks the resource tree and loads each armature export, skeleton atlas and particle emitter in
 * it, checking that there is something to draw. Cached textures are dropped after each entry, so
 * pictures do not pile up.
 */
#include "engine/animation/Emitter.h"
#include "engine/animation/RigData.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

/// Journeys only meet the files of the screens they visit.
TEST(ShippedAnimation, EveryRigAndEmitterLoadsAndHasSomethingToShow) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CRYSTAL_RESOURCES)) {
        const std::string file = entry.path();
        SCOPED_TRACE(file);
        if (file.ends_with(".ExportJson") || file.ends_with(".atlas")) {
            const std::string skeletonFile = std::filesystem::path(file).replace_extension(".json");
            const auto rig =
                file.ends_with(".atlas") ? RigData::loadSkeleton(skeletonFile, file) : RigData::loadArmature(file);
            EXPECT_TRUE(rig && !rig->pictures.empty() && !rig->motions.empty() && rig->box.width > 0);
            ++checked;
        } else if (file.ends_with(".plist") && std::filesystem::exists(file + ".0.png")) {
            // A plist counts as an emitter only when a picture with its full name plus .0.png lies
            // beside it.
            const auto emitter = Emitter::load(file);
            EXPECT_TRUE(emitter && emitter->rate + emitter->burst > 0);
        }
        textures::clear();
    }
    // Without this, a folder that holds no rigs would pass.
    EXPECT_GT(checked, 0);
}

} // namespace
