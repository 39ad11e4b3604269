#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/text/Label.h"
#include "game/foundation/Types.h"

namespace game {

/// A line of text that passes through a window from right to left, over and over.
class Marquee : public ClippingNode {
public:
    Marquee();
    void show(std::string_view text);

private:
    Label* line;
};

} // namespace game
