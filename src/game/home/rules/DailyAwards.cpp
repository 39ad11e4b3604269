#include "game/home/rules/DailyAwards.h"

#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/setup/SelectRoleScene.h"

#include <algorithm>

namespace game {

int cellOfDay(int loginDays) {
    return std::max(loginDays, 0) % kAwardCycleDays;
}

long long dayNumberOfCell(int loginDays, int cell) {
    return std::max<long long>(loginDays, 0) - cellOfDay(loginDays) + cell + 1;
}

AwardCycle currentAwardCycle() {
    AwardCycle awards = kDailyAwards;
    if (!SelectRoleScene::playerUnlock[kAwardedCharacter]) awards[1] = kCharacterAward;
    return awards;
}

void payDailyAward(Reward award) {
    auto& server = HttpUtils::getInstance();
    addToProfile(award);
    if (award.type == RewardType::UnlockCharacter) {
        SelectRoleScene::playerUnlock[kAwardedCharacter] = true;
        server.saveGameData(GameData::CharactersUnlocked);
    }
    server.saveGameData({GameData::Items, GameData::MagicBooks});
}

} // namespace game
