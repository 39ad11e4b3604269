/*
 * Holds the fixed tables and the changeable progress values of the five heroines. All of it is
 * static, so there is one copy for the program, shared by every Player and outliving each run.
 * Apart from playerName, the grids are indexed by heroine first, so the order of the enum must
 * match their rows; the gauge code also relies on that order, treating kDuoduo and those after her
 * alike. Training and costume figures from here feed applyBonuses, and playerSkillActive answers
 * hasSkill.
 */
#pragma once

#include "game/foundation/Types.h"

#include <array>
#include <string_view>

namespace game {

/// The values of `Globe::playerType`.
enum Heroine { kYutong, kRuotang, kXiaocheng, kDuoduo, kZhiluo };

/// A heroine's three skills: the transform, the one that follows a transform, and the one that is always at work.
enum Skill { kTransformSkill, kRegenSkill, kPassiveSkill };

/// The characters' share of the player's profile, by heroine. Everyone reaches it as `Player::`.
struct PlayerProfile {
    // Indexed by script first and heroine second: row 0 has the Latin names, row 1 the Chinese
    // ones.
    static constexpr Grid<std::string_view, 2, kCharacterCount> playerName{
        {{"yutong", "ruotang", "xiaocheng", "duoduo", "wenzhiluo"}, {"夏语桐", "夏若棠", "小橙", "朵朵", "温芷萝"}}};
    static constexpr Grid<std::string_view, kCharacterCount, 3> playerSkillName{{{"魔法飞跃", "活力再生", "能量明星"},
                                                                                 {"魔法飞跃", "魔力防护", "跳跃明星"},
                                                                                 {"魔法飞跃", "闪光魔法", "飞行明星"},
                                                                                 {"魔法飞跃", "魔力泉涌", "蛋糕明星"},
                                                                                 {"魔法飞跃", "魔力泉涌", "蛋糕明星"}}};
    /// What one star adds to each attribute's bonus. Training sums in double precision before storing a float.
    static constexpr std::array<double, 4> attributeStarStep{0.06, 0.035, 0.065, 0.02};
    // Derived from the doubles above at compile time, so a changed step needs editing in one
    // place.
    static constexpr std::array<float, 4> playerPropAddInit = [] {
        std::array<float, 4> steps{};
        for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = static_cast<float>(attributeStarStep[i]);
        return steps;
    }();
    static constexpr Grid<int, kCharacterCount, 5> talentMaxLevel{
        {{3, 3, 4, 4, 15}, {4, 4, 6, 5, 20}, {7, 8, 6, 4, 26}, {8, 7, 8, 8, 32}, {8, 8, 8, 8, 33}}};
    static constexpr auto skillCost =
        filledWith<kCharacterCount>(Grid<int, 3, 3>{{{0, 0, 100}, {0, 5, 200}, {0, 10, 300}}});
    static constexpr Grid<int, kCharacterCount, 3> magicStones{{{3, 3, 6}, {3, 5, 6}, {4, 5, 6}, {4, 6, 6}, {4, 6, 6}}};
    /// Attribute figures that no screen shows at present.
    static constexpr Grid<float, kCharacterCount, 8> initShowAttrNum{{{285, 140, 0, 50, 0, 0, 10, 0},
                                                                      {300, 140, 0, 50, 0, 0, 20, 5},
                                                                      {305, 145, 0, 50, 0, 0, 30, 5},
                                                                      {325, 150, 0, 50, 0, 0, 50, 10},
                                                                      {345, 155, 0, 60, 0, 0, 60, 10}}};
    // Starts as a copy of the table above with one figure changed: the fourth of kZhiluo is 50
    // instead of 60.
    static inline Grid<float, kCharacterCount, 8> showAttrNum = [] {
        auto figures = initShowAttrNum;
        figures[kZhiluo][3] = 50;
        return figures;
    }();

    static inline PerCharacter<int> playerLv = filledWith<kCharacterCount>(1);
    static inline Grid<int, kCharacterCount, 4> levelCount{};
    // In applyBonuses, column 0 is taken off the mana cost rate, column 1 is added to the mana
    // regeneration and column 3 is taken off the cooldown rate.
    static inline Grid<float, kCharacterCount, 4> propAdd{};
    static inline Grid<int, kCharacterCount, 2> skillActiveNum = filledWith<kCharacterCount>(std::array{0, 3});
    static inline Grid<bool, kCharacterCount, 3> playerSkillActive{};
    static inline PerCharacter<int> allMagicNum{};
    static inline PerCharacter<int> playerDressID{};
    static inline Grid<float, kCharacterCount, 6> dressAdd{};
    // One true in the braces leaves the other four false, so each heroine starts with costume 0
    // alone.
    static inline Grid<bool, kCharacterCount, 5> dressActive = filledWith<kCharacterCount>(std::array<bool, 5>{true});
    static inline Grid<bool, kCharacterCount, 5> isDressUp = filledWith<kCharacterCount>(std::array<bool, 5>{true});
    // The first two columns start equal to magicStones and the third at 0, as in {3, 3, 0} against
    // {3, 3, 6}.
    static inline Grid<int, kCharacterCount, 3> curMagicStones{{{3, 3, 0}, {3, 5, 0}, {4, 5, 0}, {4, 6, 0}, {4, 6, 0}}};
    static inline int collectAllMagicStones = 0;
    static inline int collectCurMagicStones = 0;
    static inline int mysticalDressStones = 0;
    // Levels count from 1, so applyBonuses subtracts one and a heroine at the starting level gets
    // no jump bonus from it.
    static inline Grid<int, kCharacterCount, 6> talentLvl = filledWith<kCharacterCount>(filledWith<6>(1));
};

} // namespace game
