#pragma once

#include "game/progression/rules/Purchase.h"

// A heroine learns her three skills in order, for magic books and star diamonds.

namespace game {

constexpr int kSkillCount = 3;

struct SkillCost {
    int books;
    int starDiamonds;
};

int skillsLearned(int character);
bool knowsEverySkill(int character);
/// The next skill, or the last once she knows them all.
int skillOnOffer(int character);
SkillCost costOfSkillOnOffer(int character);
/// The star diamonds that buy the books she lacks for her next skill; 0 if she lacks none.
int priceOfMissingBooks(int character);

/// Switches on the skills that she has learned, which is what a run reads.
void activateLearnedSkills(int character);
/// Buys the missing books or else learns the next skill, and uploads what changed.
Purchase studySkill(int character);

} // namespace game
