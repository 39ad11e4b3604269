#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre by default. Without a texture it is an empty node of size zero.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view file);
    explicit Sprite(Ref<Texture> texture);

    /// Shows the whole of another picture and takes its size.
    void setTexture(std::string_view file);
    void setTexture(Ref<Texture> value);
    Texture* getTexture() const { return texture; }
    /// Shows a part of the picture, in pixels from its top-left corner, and takes that size.
    void setTextureRect(const Rect& rect);

    /// Mirrors the picture in place; the children stay as they are.
    void setFlippedX(bool value) { flippedX = value; }
    void setFlippedY(bool value) { flippedY = value; }
    void setBlend(Blend value) { blend = value; }
    /// Null returns to the plain look.
    void setShader(Ref<Shader> value) { shader = std::move(value); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Texture> texture;
    Ref<Shader> shader;
    Rect textureRect;
    Blend blend = Blend::Normal;
    bool flippedX = false;
    bool flippedY = false;
};

} // namespace engine
