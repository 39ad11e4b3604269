#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Plain coloured shapes, in the node's own coordinates.
class DrawNode : public Node {
public:
    void fillRect(const Rect& rect, Color fill);
    void outlineRect(const Rect& rect, Color line);
    void clear() { shapes.clear(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Shape {
        Rect rect;
        Color color;
    };
    std::vector<Shape> shapes;
};

} // namespace engine
