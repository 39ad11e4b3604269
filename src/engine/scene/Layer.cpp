/*
 * Sets up containers whose anchor is a pivot only; the coloured one fills its local bounds with a
 * textureless patch tinted by its draw state.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"

namespace engine {

Layer::Layer(Size size) {
    setContentSize(size);
    setAnchorPoint(anchor::kCentre);
    setAnchorShiftsPosition(false);
}

ColorLayer::ColorLayer(Color color, int opacity, Size size) : Layer(size) {
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawPatch({}, state, {.target = getLocalBounds()});
}

} // namespace engine
