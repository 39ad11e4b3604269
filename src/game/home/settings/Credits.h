#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"

namespace game {

/// The credits, rising over a black screen.
class Credits : public Node {
public:
    Credits();

    /// One frame's rise. Returns false once everything has passed.
    bool roll();
    /// The text goes at once; the black fades, and then the node removes itself.
    void end();

private:
    Node* blackness;
    Node* text;
};

} // namespace game
