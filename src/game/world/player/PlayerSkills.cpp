/*
 * Applies what differs from heroine to heroine. applyBonuses folds training, costume and pet
 * figures into her rates as she is set up. During the run, updateSkills counts the regeneration
 * skill in regenFrames and rewards the passive one, while updatePlayerStatuChange eases the shown
 * gauges towards the true ones and reads that same counter to make spending free.
 */
#include "game/world/player/Player.h"

#include "game/foundation/Globe.h"
#include "game/progression/PetScene.h"
#include "game/world/RunWorld.h"
#include "game/world/player/Pet.h"
#include "game/world/player/PlayerRules.h"

#include <algorithm>

// What sets the five heroines apart: training, costumes, and their second and third skills.

namespace game {

namespace {

/// The entries of `propAdd` and `dressAdd`, as bits.
enum Bonus { kManaCost = 1 << 0, kManaRegen = 1 << 1, kDuration = 1 << 2, kCooldown = 1 << 3, kAllBonuses = 15 };

/// Which of a heroine's costume bonuses apply, by the costume she wears.
constexpr Grid<int, kCharacterCount, 5> kDressBonuses{{
    {0, kDuration, kDuration | kManaRegen, kManaCost | kCooldown, kManaCost},
    {0, kManaRegen | kDuration, kManaRegen, kDuration | kManaCost, kManaRegen},
    {0, kCooldown, kManaCost, kDuration | kManaRegen, kManaCost | kManaRegen},
    {0, kManaRegen | kManaCost, kCooldown, kDuration, kCooldown | kManaCost},
    {},
}};

constexpr int kRegenFrames = 480;

} // namespace

void Player::applyBonuses() {
    // Level 4 gives (4 - 1) * 2 / 5 = 1.2; the cast comes before the division, which would
    // otherwise drop the fraction.
    jumpStartSpeed += static_cast<float>((talentLvl[playerType][2] - 1) * 2) / 5 + Pet::petBonus[PetScene::petIndex][1];

    // Nothing in a run has a duration that the third bonus lengthens.
    const auto apply = [this](const auto& amounts, int bonuses) {
        if (bonuses & kManaCost) manaCostRate -= amounts[0];
        if (bonuses & kManaRegen) manaRegen += amounts[1];
        if (bonuses & kCooldown) cooldownRate -= amounts[3];
    };
    apply(propAdd[playerType], kAllBonuses);
    apply(dressAdd[playerType], kDressBonuses[playerType][playerDressID[playerType]]);
}

bool Player::updatePlayerStatuChange() {
    if (manaCap < manaCapShown) {
        updateTempInjure(0, -PlayerRules::gaugeStep(manaCapShown, manaCap));
        // A cap falling from 1000 to 800 shows 960 after the first frame. The last point closes in
        // one step, so zero is reached exactly, and the knock-out waits for the bar to drain.
        if (manaCapShown == 0) knockOut();
    }

    const bool isManaMoving = mana != manaShown;
    const bool isManaFree = playerType >= kDuoduo && regenFrames > 0;
    if (isManaFree) mana = std::max(mana, manaShown);
    updateTempInjure(-PlayerRules::gaugeStep(manaShown, mana), 0);
    updateTempEnergy(PlayerRules::gaugeStep(energyShown, energy));
    return isManaMoving;
}

void Player::updateSkills() {
    if (isRegenOn) {
        isRegenOn = ++regenFrames <= kRegenFrames;
        if (!isRegenOn) regenFrames = 0;
        if (playerType == kRuotang) {
            isInvincible = true;
            // Renewed each frame against the countdown in updateTimers, and left at 0 on the last
            // one so that the shield runs out there.
            invincibleFrames = isRegenOn ? 1 : 0;
        }
    }
    if (!hasSkill(kPassiveSkill)) return;

    switch (playerType) {
    case kYutong: RunWorld::score += energy - energyShown >= energyMax / 100 ? 5 : 0; break;
    case kRuotang: RunWorld::score += jumpCount == 1 && !isOnGround ? 5 : 0; break;
    // The counter also runs on the ground, so the 10 points come only if she is airborne on a 60th
    // frame.
    case kXiaocheng: RunWorld::score += ++skillFrameCount % 60 == 0 && !isOnGround ? 10 : 0; break;
    case kDuoduo: coinValue = Globe::getRandom(100) % 2 ? 10 : 20; break;
    default: break;
    }
}

} // namespace game
