/*
 * Works out which reward each day of the login cycle shows and books the one that is paid.
 */
#include "game/home/rules/DailyAwards.h"

#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/setup/SelectRoleScene.h"

#include <algorithm>

namespace game {

int cellOfDay(int loginDays) {
    // 10 login days fall on cell 2; a negative count is treated as 0.
    return std::max(loginDays, 0) % kAwardCycleDays;
}

long long dayNumberOfCell(int loginDays, int cell) {
    // With 10 login days the cycle began at 8, so cell 2 reads 11.
    return std::max<long long>(loginDays, 0) - cellOfDay(loginDays) + cell + 1;
}

AwardCycle awardCycleOf(std::span<const Reward> table, int giftDay, int character) {
    AwardCycle awards;
    // The table needs nine rows: eight to copy and the substitute at index 8.
    std::copy_n(table.begin(), kAwardCycleDays, awards.begin());
    if (!SelectRoleScene::playerUnlock[character]) awards[giftDay] = table[kAwardCycleDays];
    return awards;
}

AwardCycle currentAwardCycle() {
    constexpr int kSecondDay = 1;
    return awardCycleOf(dailyAwardType, kSecondDay, kAwardedCharacter);
}

void payDailyAward(Reward award) {
    auto& server = HttpUtils::getInstance();
    addToProfile(award);
    if (award.type == RewardType::UnlockCharacter) {
        // From here on awardCycleOf leaves the gift day's own reward in place.
        SelectRoleScene::playerUnlock[kAwardedCharacter] = true;
        server.saveGameData(GameData::CharactersUnlocked);
    }
    server.saveGameData({GameData::Items, GameData::MagicBooks});
}

} // namespace game
