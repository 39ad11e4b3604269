/*
 * Draws a rectangle of a texture from the node's origin. The ways of setting a texture all end in
 * setTextureRect, which makes the content size follow the rectangle.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(anchor::kCentre);
}

Sprite::Sprite(std::string_view file) : Sprite(textures::load(file)) {}

Sprite::Sprite(Ref<Texture> texture) : Sprite() {
    setTexture(std::move(texture));
}

void Sprite::setTexture(std::string_view file) {
    setTexture(textures::load(file));
}

void Sprite::setTexture(Ref<Texture> value) {
    texture = std::move(value);
    setTextureRect({{}, texture ? texture->getSize() : Size{}});
}

void Sprite::setTextureRect(const Rect& rect) {
    textureRect = rect;
    setContentSize(rect.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!texture) return;
    Rect source = textureRect;
    // Mirrors by reading from the far edge with a negative width: 10 to 30 becomes x 30, width
    // -20. The target keeps the unflipped size.
    if (flippedX) source = {source.right(), source.y, -source.width, source.height};
    if (flippedY) source = {source.x, source.top(), source.width, -source.height};
    renderer.drawPatch({texture, blend, shader}, state, {{{}, textureRect.size()}, source});
}

} // namespace engine
