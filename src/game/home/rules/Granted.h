#pragma once

#include "game/foundation/net/Answers.h"

#include <string>

namespace game {

/// What a screen has just given the player. Anything below 1 means none of that.
struct Granted {
    int coins = 0;
    int starDiamonds = 0;
    int magicBooks = 0;
    int character = 0; ///< her index; the first heroine is never a gift
    int protectionPotions = 0;
    int magicPotions = 0;
    int sprintPotions = 0;

    void add(Reward reward);
    /// The line of congratulation that lists it all.
    std::string describe() const;
};

} // namespace game
