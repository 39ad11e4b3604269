/*
 * Teaches a heroine her skills in order, with the number learned doubling as the index of the next
 * one. `studySkill` either tops up her books or, once she has enough, takes books and star
 * diamonds and raises that number. The cost and the active switches are both derived from it.
 */
#include "game/progression/rules/SkillStudy.h"

#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/progression/TalentScene.h"
#include "game/world/player/Player.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kBookPrice = 10;
constexpr int kSkillLearnedVisit = 205;

} // namespace

int skillsLearned(int character) {
    return Player::skillActiveNum[character][0];
}

bool knowsEverySkill(int character) {
    return skillsLearned(character) >= kSkillCount;
}

int skillOnOffer(int character) {
    // With one skill learned this is index 1, the second skill; with all three learned it stays at
    // 2, so that cost lookups remain in range.
    return std::min(skillsLearned(character), kSkillCount - 1);
}

SkillCost costOfSkillOnOffer(int character) {
    const auto& cost = Player::skillCost[character][skillOnOffer(character)];
    // The rate in force applies to the star diamonds but not to the number of books.
    return {.books = cost[1], .starDiamonds = TalentScene::priceOf(TalentEntry::Magic, cost[2])};
}

int priceOfMissingBooks(int character) {
    const int needed = costOfSkillOnOffer(character).books;
    const int held = Player::allMagicNum[character];
    if (knowsEverySkill(character) || held >= needed) return 0;
    // A negative count is treated as 0: if 5 are needed, holding 2 costs 30 star diamonds at a
    // rate of 1, and holding -1 costs 50.
    return TalentScene::priceOf(TalentEntry::Magic, (needed - std::max(held, 0)) * kBookPrice);
}

void activateLearnedSkills(int character) {
    // Switches beyond the learned count are left as they are, not turned off.
    std::fill_n(Player::playerSkillActive[character].begin(), skillsLearned(character), true);
}

Purchase studySkill(int character) {
    if (knowsEverySkill(character)) return Purchase::NothingLeft;

    using enum GameData;
    auto& server = HttpUtils::getInstance();
    // Taken by value before the count rises, because afterwards the same call would give the cost
    // of the following skill.
    const SkillCost cost = costOfSkillOnOffer(character);
    int& books = Player::allMagicNum[character];
    if (books < cost.books) {
        if (!spendStarDiamonds(priceOfMissingBooks(character))) return Purchase::TooDear;
        books = cost.books;
        server.saveGameData({Items, MagicBooks});
        return Purchase::ToppedUp;
    }

    if (!spendStarDiamonds(cost.starDiamonds)) return Purchase::TooDear;
    server.sendDataCount(kSkillLearnedVisit);
    books -= cost.books;
    ++Player::skillActiveNum[character][0];
    // Must follow the increment, since it reads the new count to switch on the skill just learned.
    activateLearnedSkills(character);
    server.saveGameData({MagicBooks, Items, SkillLevels, SkillsActive});
    return Purchase::Made;
}

} // namespace game
