#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Normal, Additive, Multiply };

/// What a shape is drawn with. Consecutive shapes share a draw call while the texture and the shader stay the same;
/// normal and additive blending mix freely.
struct Material {
    Texture* texture = nullptr; ///< null fills with the plain colour
    Blend blend = Blend::Normal;
    Shader* shader = nullptr;
};

} // namespace engine
