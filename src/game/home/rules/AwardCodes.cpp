/*
 * Edits a typed code key by key and picks the payable items out of the lists that ExchangeScene
 * holds.
 */
#include "game/home/rules/AwardCodes.h"

#include "game/home/settings/ExchangeScene.h"

namespace game::awardCodes {

std::string typed(std::string code, char key) {
    if (key == kClearKey) return {};
    if (key == kDeleteKey) return code.substr(0, code.empty() ? 0 : code.size() - 1);
    // With six characters in place a further key is ignored, so "123456" stays as it is.
    if (code.size() < kMaxDigits) code += key;
    return code;
}

std::vector<Reward> acceptedRewards() {
    std::vector<Reward> rewards;
    for (std::size_t i = 0; i < ExchangeScene::awardIdVector.size(); ++i) {
        const auto type = static_cast<RewardType>(ExchangeScene::awardIdVector[i]);
        // An id outside this range is skipped together with its count.
        if (type >= RewardType::Coins && type <= RewardType::MagicBooks)
            rewards.push_back({type, ExchangeScene::awardCountVector[i]});
    }
    return rewards;
}

} // namespace game::awardCodes
