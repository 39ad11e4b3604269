/*
 * Loads all three pictures up front, in the order of `Look`, because `setLook` uses its value as
 * the index.
 */
#include "engine/scene/Button.h"

namespace engine {

Button::Button(std::string_view normalFile, std::string_view litFile, std::string_view dimmedFile)
    : textures{engine::textures::load(normalFile), engine::textures::load(litFile),
               engine::textures::load(dimmedFile)} {
    setLook(Look::Normal);
}

void Button::setLook(Look look) {
    setTexture(textures[static_cast<size_t>(look)]);
}

} // namespace engine
