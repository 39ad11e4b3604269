#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws, or, inverted, only where it does not.
/// The stencil is placed like a child but never seen.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Ref<Node> stencil) : stencil(std::move(stencil)) {}

    void setInverted(bool value) { inverted = value; }
    /// Only stencil pixels more opaque than this (0 to 1) count. By default all do.
    void setAlphaThreshold(float value) { alphaThreshold = value; }

    void visit(Renderer& renderer, const DrawState& inherited) override;

private:
    Ref<Node> stencil;
    bool inverted = false;
    float alphaThreshold = -1;
};

} // namespace engine
