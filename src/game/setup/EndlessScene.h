#pragma once

#include "game/foundation/MyScene.h"
#include "game/foundation/net/Answers.h"
#include "game/widgets/Ring.h"

namespace game {

class LobbyBoard;
class SelectionMarker;

/// The lobby of the endless mode: the entrance, and the board of the best scores.
class EndlessScene : public MyScene {
public:
    static inline int myScore = 0;
    /// The page of the ranking on the board. No key turns it.
    static constexpr int pageIndex = 0;
    /// Redraw the board, if the lobby is open.
    static void showMyScore();
    static void showRanks(const std::vector<RankRow>& rows);

    static Ref<EndlessScene> create();
    EndlessScene();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class State { Entering, Browsing, Leaving };

    static inline Weak<LobbyBoard> rankBgSprite;

    void initEndlessLayout();
    void readKeys();

    State state = State::Entering;
    Ring ring{{.scales = {1}, .zOffset = -4, .pace = 0.5f}};
    SelectionMarker* marker = nullptr;
};

} // namespace game
