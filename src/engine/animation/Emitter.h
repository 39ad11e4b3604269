#pragma once

#include "engine/render/Material.h"

#include <array>
#include <optional>

namespace engine {

/// What a particle file says. Times are seconds, angles degrees.
struct Emitter {
    /// A value, give or take some.
    struct Range {
        float middle = 0;
        float variance = 0;
    };
    /// Red, green, blue and opacity, 0..1.
    using Shares = std::array<float, 4>;

    /// Nothing, and a fault, if the file or its picture is missing or broken.
    static std::optional<Emitter> load(std::string_view file);

    Ref<Texture> texture;
    Blend blend = Blend::Normal;
    bool isRelative = false;

    float duration = 0; ///< negative for ever
    float rate = 0;     ///< particles a second
    float burst = 0;    ///< particles at the start
    size_t capacity = 0;

    Vec2 spread;
    Vec2 gravity;
    Range life, angle, speed, radial, tangential, rotation, spin, startSize;
    std::optional<Range> endSize; ///< without it a particle keeps its size
    Shares startColor{}, endColor{}, colorVariance{};
    float fadeIn = 0; ///< share of the life
};

} // namespace engine
