#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A tree of plain nodes, sprites and buttons read from a layout file; `getChildByTag` finds them.
/// A missing or broken file gives an empty node and a fault.
class Layout : public Node {
public:
    explicit Layout(std::string_view file);
    ~Layout() override;

    /// Plays one of the file's animations once.
    void playAnimation(std::string_view name);
};

} // namespace engine
