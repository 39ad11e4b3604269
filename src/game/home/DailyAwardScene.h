#pragma once

#include "game/foundation/MyScene.h"

namespace game {

class AwardBoard;

/// The calendar of daily login awards. It is left only by taking today's award.
class DailyAwardScene : public MyScene {
public:
    /// The consecutive login days before today, as the login's answer reports them.
    static inline int getAwardDays = 0;

    /// Whether this edition has the calendar and today's award has not been taken.
    static bool isDue();

    static Ref<DailyAwardScene> create();
    DailyAwardScene();

protected:
    void onFrame(float seconds) override;

private:
    void takeAward();

    AwardBoard* board;
};

} // namespace game
