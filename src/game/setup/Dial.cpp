/*
 * Adds the spark particles, and loads a picture under a temporary pixel format.
 */
#include "game/setup/Dial.h"

#include "engine/scene/Build.h"

namespace game {

Node* addSpark(Node* parent, Vec2 position, int z) {
    return addParticles(parent, "resultScene/jiesuan_cao.plist", {.at = position, .z = z, .scale = 3});
}

void loadInFullColor(std::string_view picture) {
    // Kept and put back afterwards, because the default format applies to later loads too.
    const PixelFormat usual = textures::defaultFormat();
    textures::setDefaultFormat(PixelFormat::Rgba8888);
    textures::load(picture);
    textures::setDefaultFormat(usual);
}

} // namespace game
