#pragma once

#include "engine/scene/Node.h"
#include "game/foundation/Types.h"
#include "game/foundation/net/Answers.h"

namespace game {

class MyArmature;

/// The five seconds in which a mystery box opens over the level selection. It shows a reward that is already paid.
class MysteryBoxShow : public Node {
public:
    explicit MysteryBoxShow(Reward reward);

    /// Plays one frame; false once the show is over.
    bool step();

private:
    int countdown = 300;
    Node* dimming;
    MyArmature* box;
    Node* icon;
};

} // namespace game
