/*
 * Prices the costumes, says how many stones still lock them, and sells them. `buyDress` takes its
 * price from `dressPrice` and its lock from `stonesToOpenDress`, by way of `dressUnlock`, then
 * changes the purse, `Player::dressAdd` and `Player::dressActive` together. The bonuses are kept
 * as running sums, so the bought mark is what stops a costume from counting twice.
 */
#include "game/progression/rules/Costumes.h"

#include "game/foundation/Globe.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/world/player/Player.h"

#include <algorithm>

namespace game {
namespace {

// Applied to both editions' lists: 20000 coins become 12000, and 300 star diamonds become 180.
constexpr float kDiscount = 0.6f;

// List prices. The standard edition's third costume is earned by its stones alone.
constexpr std::array<Reward, kDressCount> dressPrices0{{{RewardType::Coins, 0},
                                                        {RewardType::Coins, 20000},
                                                        {RewardType::StarDiamonds, 300},
                                                        {RewardType::Coins, 0},
                                                        {RewardType::StarDiamonds, 500}}};
// Bare amounts, because `dressPrice` pairs each of them with star diamonds.
constexpr std::array<int, kDressCount> dressPrices1{0, 200, 300, 300, 500};

// A default entry has no bonuses and an empty text. The first costume of each heroine is one, and
// so is the last heroine's whole row.
struct Costume {
    // The positions are those of `DressBonusKind`, and `buyDress` copies them by index into
    // `Player::dressAdd`, so the two orders must stay the same.
    std::array<float, 6> bonuses{};
    std::string_view text;
};

// Two texts, marked *, differ from their bonuses. Saved games hold the bonuses, so both stay.
// clang-format off
constexpr Grid<Costume, kCharacterCount, kDressCount> kCostumes{{
    // magic cost, regeneration, props, cooldown, score, coins
    {{{},
      {{0,     0,     0.03f, 0,     0.10f, 0},     "表现加成+10%，道具持续+3%"},
      {{0,     0.08f, 0.03f, 0,     0,     0.25f}, "道具持续+3%，魔力回复+8，金币加成+25%"},
      {{0.10f, 0,     0,     0.03f, 0,     0},     "魔力减耗+10，冷却缩短+3%"},
      {{0.10f, 0,     0,     0,     0.35f, 0.35f}, "魔力减耗+10%，表现加成+35%，金币加成+35%"}}},
    {{{},
      {{0,     0.06f, 0.03f, 0,     0,     0},     "魔力回复+6，道具持续+3%"},
      {{0,     0.23f, 0,     0,     0.15f, 0.25f}, "魔力回复+23，表现加成+15%，金币加成+25%"},
      {{0.05f, 0,     0.03f, 0,     0,     0},     "道具持续+3%，魔力减耗+5%"},
      {{0,     0.20f, 0,     0,     0.35f, 0.35f}, "魔力回复+20，表现加成+35%，金币加成+35%"}}},
    {{{},
      {{0,     0,     0,     0.03f, 0,     0.08f}, "冷却缩短+3%，金币加成+8%"},
      {{0.03f, 0,     0,     0,     0.15f, 0.25f}, "魔力减耗+3%，表现加成+15%，金币加成+25%"},
      {{0,     0.08f, 0.05f, 0,     0,     0},     "道具持续+5%，魔力回复+8"},
      {{0.10f, 0.20f, 0,     0,     0,     0.50f}, "魔力减耗+10%，魔力回复+20，金币加成+45%"}}}, // *
    {{{},
      {{0.05f, 0.03f, 0,     0,     0,     0},     "魔力回复+3，魔力减耗+5%"},
      {{0,     0,     0,     0.08f, 0.20f, 0.25f}, "冷却缩短+8%，表现加成+20%，金币加成+25%"},
      {{0,     0,     0.03f, 0,     0,     0.06f}, "道具持续+3%，金币加成+6%"},
      {{0.18f, 0,     0,     0.12f, 0.50f, 0},     "道具持续+12%，魔力减耗+18%，表现加成+50%"}}}, // *
    {},
}};
// clang-format on

} // namespace

int stonesToOpenDress(int character, int dress) {
    // These two need no stones. The stone tables cover just the costumes between them, so costume
    // 1 reads entry 0, and costume 0 would read entry -1.
    if (dress == 0 || dress == kDressCount - 1) return 0;
    // With 10 stones required, holding 4 leaves 6 to collect; holding 12 gives 0, not -2, which
    // matters because `dressUnlock` tests for exactly 0.
    return std::max(Player::magicStones[character][dress - 1] - Player::curMagicStones[character][dress - 1], 0);
}

Reward dressPrice(int dress) {
    const Reward listed = Globe::version == kStandardEdition ? dressPrices0[dress]
                                                             : Reward{RewardType::StarDiamonds, dressPrices1[dress]};
    // The cast drops any fraction, so a discounted price is rounded down.
    return {listed.type, static_cast<int>(listed.count * kDiscount)};
}

std::string_view dressAddDes(int character, int dress) {
    return kCostumes[character][dress].text;
}

bool buyDress(int character, int dress) {
    const Reward price = dressPrice(dress);
    // A reference, so that the check below and the payment work on the same balance.
    int& purse = price.type == RewardType::Coins ? HttpUtils::coins() : HttpUtils::starDiamonds();
    // Every refusal comes before the first change, which leaves nothing to undo.
    if (Player::dressActive[character][dress] || !dressUnlock(character, dress) || purse < price.count) return false;

    purse -= price.count;
    const auto& bonuses = kCostumes[character][dress].bonuses;
    // Added, not assigned: the first heroine's second and third costumes each give 0.03 to props,
    // so owning both gives 0.06.
    for (std::size_t kind = 0; kind < bonuses.size(); ++kind) Player::dressAdd[character][kind] += bonuses[kind];
    Player::dressActive[character][dress] = true;
    HttpUtils::getInstance().saveGameData({GameData::Items, GameData::DressBonuses, GameData::DressesBought});
    return true;
}

} // namespace game
