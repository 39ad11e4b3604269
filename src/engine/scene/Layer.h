#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A container, screen-sized by default. Its anchor is only the pivot of scale and rotation.
class Layer : public Node {
public:
    explicit Layer(Size size = kScreenSize);
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, int opacity = kOpaque, Size size = kScreenSize);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
