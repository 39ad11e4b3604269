/*
 * Hands the renderer two callbacks, one for the stencil and one for the children; the stencil gets
 * this node's transform but not its opacity.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

void ClippingNode::visit(Renderer& renderer, const DrawState& inherited) {
    if (!isVisible()) return;
    renderer.clip([&] { stencil->visit(renderer, {drawStateBelow(inherited).transform}); },
                  [&] { Node::visit(renderer, inherited); }, inverted, alphaThreshold);
}

} // namespace engine
