#pragma once

#include <string>

// Rows of the server's answers, as the screens receive them.

namespace game {

/// The kind of a granted reward.
enum class RewardType : int {
    None = -1,
    Coins = 0,
    StarDiamonds = 1,
    MagicBooks = 2,       ///< of the current character
    UnlockCharacter = 100 ///< the daily calendar only
};

struct Reward {
    RewardType type = RewardType::None;
    int count = 0;
};

struct RankRow {
    int head = 0; ///< the character whose picture is shown
    std::string nickName;
    int score = 0;
    int level = 0;
};

/// One award box of the daily run.
struct DailyBox {
    int target = 0;
    Reward award;
};

/// One item of the prize wheel.
struct WheelItem {
    std::string iconName;
    int id = 0;
    std::string name;
    int number = 0;
    int weight = 0;
    int rank = 0;
    std::string desc;
    std::string code;
    int tag = 0;
    int select = 0;
};

} // namespace game
