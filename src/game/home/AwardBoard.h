#pragma once

#include "engine/scene/Layer.h"
#include "game/foundation/Types.h"
#include "game/home/rules/DailyAwards.h"

namespace game {

/// The eight days of an award cycle on a panel that pops up over the dimmed screen: past days ticked, today marked.
class AwardBoard : public Layer {
public:
    /// `characterCell` is the picture of a day that brings a heroine.
    AwardBoard(const AwardCycle& awards, int loginDays, std::string_view characterCell);

    void shrinkAway();
    bool isMoving() const { return panel->hasRunningActions(); }

private:
    Node* addCell(int cell, Reward award, std::string_view characterCell);

    Node* dimming;
    Node* panel;
};

} // namespace game
