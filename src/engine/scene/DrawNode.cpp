/*
 * Keeps a list of filled rectangles and draws them in order with the node's transform and opacity.
 */
#include "engine/scene/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::fillRect(const Rect& rect, Color fill) {
    shapes.push_back({rect, fill});
}

void DrawNode::outlineRect(const Rect& rect, Color line) {
    // One unit inside the edge: for a top of 10 the strip covers 9 to 10.
    for (const float y : {rect.bottom(), rect.top() - 1}) fillRect({rect.x, y, rect.width, 1}, line);
    for (const float x : {rect.left(), rect.right() - 1}) fillRect({x, rect.y, 1, rect.height}, line);
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    for (const Shape& shape : shapes)
        renderer.drawPatch({}, {state.transform, shape.color, state.opacity}, {.target = shape.rect});
}

} // namespace engine
