#pragma once

#include "game/foundation/MyScene.h"

namespace game {

/// The level selection, and the player's progress through the levels.
class SelectMapScene : public MyScene {
public:
    static inline int levelIndex = 0;
    static inline int mapIndex = 0;
    static inline int bossType = 0;
    static constexpr PerLevel<int> branchTaskGoal{3000, 15,   5,  65,   1800, 15, 450, 35, 4500, 95,
                                                  6000, 4000, 20, 5000, 900,  40, 15,  38, 100,  6000};
    static inline PerLevel<bool> completed{true};
    static inline PerLevel<bool> mainTaskCompleted{};
    static inline PerLevel<bool> isFirstCompleted{};
    static inline Grid<bool, kLevelCount, 3> hasMagic{};
    static inline Grid<bool, kLevelCount, 2> collectNum{};
    static inline PerLevel<int> passLevelNum{};
    /// The stones taken in each level, followed by the stones that each offers.
    static inline std::array<int, 2 * kLevelCount> magicAllNum = [] {
        std::array<int, 2 * kLevelCount> counts{};
        std::fill(counts.begin() + kLevelCount, counts.end(), 3);
        return counts;
    }();

    static Ref<SelectMapScene> create();
};

} // namespace game
