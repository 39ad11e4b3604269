/*
 * Draws part of a texture: a bar is one cropped patch, a sector a fan of slices from the centre to
 * the picture's edge, one for each eighth of a turn begun.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Where a clock hand, `turns` clockwise from twelve, meets the edge of the square from (0, 0) to (1, 1).
Vec2 edgePoint(float turns) {
    const Vec2 hand{std::sin(2 * kPi * turns), std::cos(2 * kPi * turns)};
    // Dividing by the larger component stretches the hand to the edge: at an eighth of a turn both
    // are about 0.71, which gives the corner (1, 1).
    return anchor::kCentre + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

ProgressTimer::ProgressTimer(std::string_view file, Kind kind) : texture(textures::load(file)), kind(kind) {
    setAnchorPoint(anchor::kCentre);
    if (texture) setContentSize(texture->getSize());
}

void ProgressTimer::setPercentage(float value) {
    // Not-a-number fails the comparison and so becomes 0.
    percentage = value > 0 ? std::min(value, 100.0f) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!texture || percentage == 0) return;
    if (kind != Kind::Bar) return drawSector(renderer, state);
    const Rect shown{0, 0, getWidth() * percentage / 100, getHeight()};
    renderer.drawPatch({texture}, state, {shown, shown});
}

void ProgressTimer::drawSector(Renderer& renderer, const DrawState& state) const {
    constexpr float kOctant = 1.0f / 8; // within one, the picture's edge is straight
    const float turns = percentage / 100;
    const float direction = kind == Kind::Radial ? 1 : -1;

    // At 30 percent the slices end at 0.125, 0.25 and 0.3 turns.
    for (float from = 0; from < turns; from += kOctant) {
        const Vec2 end = edgePoint(direction * std::min(from + kOctant, turns));
        // The repeated end folds the quad into a triangle.
        const std::array fractions{anchor::kCentre, edgePoint(direction * from), end, end};
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> texels;
        for (std::size_t i = 0; i < fractions.size(); ++i) {
            corners[i] = {fractions[i].x * getWidth(), fractions[i].y * getHeight()};
            // Texels count from the top, node coordinates from the bottom.
            texels[i] = {corners[i].x, getHeight() - corners[i].y};
        }
        renderer.drawQuad({texture}, state, corners, texels);
    }
}

} // namespace engine
