#pragma once

#include "bake/art/rig/Figure.h"

namespace bake {

/// A rig at one moment. By default: at rest, in its first skin.
struct Shot {
    const engine::Motion* motion = nullptr;
    float frame = 0;
    size_t skin = 0;
};

/// `animation` is a name or an index; it and `skin` may be empty. Fails on what the rig lacks.
Shot findShot(const engine::Rig& rig, const std::string& animation, std::string skin, double frame);
/// Counted from the rig's origin, y downward.
Box boundsOf(const engine::Rig& rig, const Shot& shot);
/// Paints with the rig's origin on the pixel `origin`, `zoom` times its size.
void paintShot(Image& image, const Figure& figure, const Shot& shot, Pair origin, double zoom);

} // namespace bake
