#pragma once

#include "engine/scene/Build.h"
#include "game/foundation/Types.h"
#include "game/home/rules/TaskClaims.h"

namespace game {

/// The page of the daily run: five distances, each with a box and the award in it.
class DailyRunLayer : public Node {
public:
    DailyRunLayer();

    /// The distance run and the boxes claimed come from the statics of `TaskScene`.
    void show(const std::vector<DailyBox>& boxes);

private:
    /// The numbers of the box's pictures.
    enum class BoxLook { Shut = 0, Ready = 1, Emptied = 2 };

    struct Column {
        Label* target = nullptr;
        Sprite* box = nullptr;
        Sprite* icon = nullptr;
        Label* count = nullptr;
    };

    static BoxLook lookOf(int index);

    std::array<Column, tasks::kDailyBoxes> columns;
    Label* remaining = nullptr;
    Label* ran = nullptr;
};

} // namespace game
