#pragma once

#include "engine/scene/Layer.h"
#include "game/foundation/Types.h"
#include "game/home/rules/DailyAwards.h"

namespace game {

/// The eight days of an award cycle on a panel that pops up over the dimmed screen: past days ticked, today marked.
class AwardBoard : public Layer {
public:
    struct Look {
        std::string_view characterCell; ///< the picture of a day that brings a heroine
        std::string_view markerFolder;
    };

    AwardBoard(const AwardCycle& awards, int loginDays, const Look& look);

    void shrinkAway();
    bool isMoving() const { return panel->hasRunningActions(); }

private:
    Node* addCell(int cell, Reward award, std::string_view characterCell);

    Node* dimming;
    Node* panel;
};

} // namespace game
