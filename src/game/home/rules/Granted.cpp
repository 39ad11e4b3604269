/*
 * Sums up rewards and turns the totals into one sentence. add covers currencies and the character;
 * the potion counts are left to whoever fills the struct.
 */
#include "game/home/rules/Granted.h"

#include "game/foundation/Types.h"
#include "game/home/rules/DailyAwards.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

namespace game {

void Granted::add(Reward reward) {
    const auto raise = [&](int& amount) {
        // Adding in long long avoids overflow before the clamp: INT_MAX plus 5 stays INT_MAX, and
        // 3 plus -10 gives 0.
        amount = static_cast<int>(std::clamp<long long>(0LL + amount + reward.count, 0, INT_MAX));
    };
    switch (reward.type) {
    case RewardType::Coins: raise(coins); break;
    case RewardType::StarDiamonds: raise(starDiamonds); break;
    case RewardType::MagicBooks: raise(magicBooks); break;
    case RewardType::UnlockCharacter: character = kAwardedCharacter; break;
    // A type without a case, such as the 101 in dailyAwardType, adds nothing either.
    case RewardType::None: break;
    }
}

std::string Granted::describe() const {
    constexpr PerCharacter<std::string_view> kNames{"语桐", "若棠", "小橙", "朵朵", "温芷萝"};

    std::string text = "恭喜,获得了";
    const auto list = [&text](std::string_view name, int amount) {
        if (amount > 0) text += fmt::format(" [{}]x{}", name, amount);
    };
    list("金币", coins);
    list("星钻", starDiamonds);
    list("魔法书", magicBooks);
    // The upper bound keeps the lookup inside kNames.
    if (character > 0 && character < kCharacterCount) text += fmt::format(" [晶灵]{}", kNames[character]);
    list("防护药水", protectionPotions);
    list("魔法药水", magicPotions);
    list("冲刺药水", sprintPotions);
    return text;
}

} // namespace game
