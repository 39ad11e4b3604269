#pragma once

#include "engine/animation/Playhead.h"
#include "engine/scene/Node.h"

namespace engine {

class Json;

/// A tree of plain nodes, sprites and buttons read from a layout file; `getChildByTag` finds them.
/// A missing or broken file gives an empty node and a fault.
class Layout : public Node {
public:
    explicit Layout(std::string_view file);
    ~Layout() override;

    /// Plays one of the file's animations once.
    void playAnimation(std::string_view name);

protected:
    void animate(float seconds) override;

private:
    struct Widget {
        Weak<Node> node;
        Vec2 home; ///< where the file puts it
    };

    void addWidget(const Json& json);

    std::string file;
    std::vector<Widget> widgets; ///< the layout itself first
    std::vector<Motion> motions;
    Playhead playhead;
};

} // namespace engine
