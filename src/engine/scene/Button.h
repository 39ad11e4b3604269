#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A layout's button: a sprite with three looks. It takes no input; the screen says how it looks.
class Button : public Sprite {
public:
    enum class Look { Normal, Lit, Dimmed };

    Button(std::string_view normalFile, std::string_view litFile, std::string_view dimmedFile);

    void setLook(Look look);

private:
    Ref<Texture> textures[3];
};

} // namespace engine
