/*
 * Tries the lessons in a fixed order and returns the first that applies and can be paid for, or
 * nothing if none can.
 */
#include "game/progression/rules/NewcomerLesson.h"

#include "game/foundation/net/HttpUtils.h"
#include "game/progression/rules/PetSummoning.h"
#include "game/progression/rules/SkillStudy.h"
#include "game/progression/rules/Training.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/player/Pet.h"

namespace game {

std::optional<TalentEntry> newcomerLesson(int character) {
    const int starDiamonds = HttpUtils::starDiamonds();
    if (skillsLearned(character) == 0 && starDiamonds >= costOfSkillOnOffer(character).starDiamonds)
        return TalentEntry::Magic;

    const bool awaitsPet =
        skillsLearned(character) == 1 && SelectMapScene::passLevelNum[1] > 0 && !Pet::isHasPet[character];
    // Fragments and summoning are paid separately, so the purse must cover both: at a rate of 1,
    // four missing fragments need 100 + 200 star diamonds.
    if (awaitsPet && starDiamonds >= priceOfMissingFragments(character) + summoningPrice()) return TalentEntry::Pet;

    return canTrain(character) ? std::optional(TalentEntry::Training) : std::nullopt;
}

} // namespace game
