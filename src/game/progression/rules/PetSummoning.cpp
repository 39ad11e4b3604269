/*
 * Sells a heroine's pet in up to two steps. `summonPet` first tops up the missing fragments and
 * returns; a later call, with the set full, pays for the pet and has `grantPet` write its gifts
 * into the `Pet` tables. Prices go through `TalentScene::priceOf`, so they follow the rate in
 * force.
 */
#include "game/progression/rules/PetSummoning.h"

#include "game/foundation/Rewards.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/progression/TalentScene.h"
#include "game/setup/rules/LevelTable.h"
#include "game/world/player/Pet.h"

#include <algorithm>

namespace game {
namespace {

constexpr int kFragmentPrice = 25;
constexpr int kPetPrice = 200;
constexpr int kPetSummonedVisit = 206;

// `rewards` follows the order of `PetRewardSlot`, since `grantPet` copies it by index.
struct PetGifts {
    std::array<float, 5> rewards;
    int rescues;
};

// clang-format off
constexpr PerCharacter<PetGifts> kGifts{{
    // coin score, dash, magnet seconds, final score, final coins; rescues in a run
    {{0.4f, 0.2f, 0, 0,    0},    1},
    {{0.4f, 0,    3, 0,    0},    1},
    {{0,    0,    0, 0.3f, 0.2f}, 1},
    {{0,    0,    0, 0.3f, 0},    1},
    {{0,    0,    0, 0.3f, 0},    2},
}};
// clang-format on

void grantPet(int character) {
    // The rewards are added to what is there but the rescues replace it, so a second call would
    // double the rewards. `summonPet` prevents that by turning away an owner.
    const PetGifts& gifts = kGifts[character];
    for (std::size_t slot = 0; slot < gifts.rewards.size(); ++slot) Pet::reward[character][slot] += gifts.rewards[slot];
    Pet::rescuePlayerNum[character][0] = gifts.rescues;
    Pet::isHasPet[character] = true;
}

} // namespace

int fragmentsHeld(int character) {
    return Pet::petNeedFragment[character][0];
}

int fragmentsNeeded(int character) {
    return Pet::petNeedFragment[character][1];
}

std::vector<int> fragmentLevels(int character) {
    std::vector<int> levels;
    for (int level = 0; level < kLevelCount; ++level)
        if (kLevels[level].petFrag == character) levels.push_back(level);
    return levels;
}

int summoningPrice() {
    return TalentScene::priceOf(TalentEntry::Pet, kPetPrice);
}

int priceOfMissingFragments(int character) {
    // A surplus counts as none missing; without the limit it would give a negative price. With 10
    // needed and 7 held, 3 are missing, which is 75 star diamonds at a rate of 1.
    const int missing = std::max(fragmentsNeeded(character) - fragmentsHeld(character), 0);
    return TalentScene::priceOf(TalentEntry::Pet, missing * kFragmentPrice);
}

Purchase summonPet(int character) {
    if (Pet::isHasPet[character]) return Purchase::NothingLeft;

    using enum GameData;
    auto& server = HttpUtils::getInstance();
    // A top-up ends the call, so one press makes at most one payment.
    if (fragmentsHeld(character) < fragmentsNeeded(character)) {
        if (!spendStarDiamonds(priceOfMissingFragments(character))) return Purchase::TooDear;
        Pet::petNeedFragment[character][0] = fragmentsNeeded(character);
        server.saveGameData({Items, PetFragments});
        return Purchase::ToppedUp;
    }

    // The fragments are only a condition here and their count is left alone.
    if (!spendStarDiamonds(summoningPrice())) return Purchase::TooDear;
    server.sendDataCount(kPetSummonedVisit);
    grantPet(character);
    // The pet is saved with its payment, so that quitting during its flight loses nothing.
    server.saveGameData({Items, PetRewards, PetRescues, PetsOwned});
    return Purchase::Made;
}

} // namespace game
