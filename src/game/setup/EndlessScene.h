#pragma once

#include "game/foundation/MyScene.h"
#include "game/foundation/net/Answers.h"

namespace game {

/// The lobby of the endless mode.
class EndlessScene : public MyScene {
public:
    static inline int myScore = 0;
    static inline int pageIndex = 0;
    /// Redraw the board, if the lobby is open.
    static void showMyScore();
    static void showRanks(const std::vector<RankRow>& rows);

    static Ref<EndlessScene> create();
};

} // namespace game
