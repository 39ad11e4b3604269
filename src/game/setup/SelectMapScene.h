#pragma once

#include "game/foundation/MyScene.h"
#include "game/setup/rules/LevelWindow.h"
#include "game/widgets/BoardSwap.h"
#include "game/widgets/NewcomerPointer.h"
#include "game/widgets/Ring.h"

namespace engine {
class Sprite;
}

namespace game {

class MysteryBoxShow;
class SelectionMarker;

enum class SelectMapStage : int {
    Entry = 0,
    Browse = 1,
    Leave = 2,
    TurnRight = 3,
    TurnLeft = 4,
    MysteryBox = 5,
    Gone = 100,
};

/// The level selection, and the player's progress through the levels.
class SelectMapScene : public MyScene {
public:
    static inline SelectMapStage sceneStage = SelectMapStage::Entry;

    // The set-up of the run that is about to start or under way.
    static inline int levelIndex = 0;
    static inline int mapIndex = 0;
    static inline int bossType = 0;

    /// Unlocked: a level opens when the one before it is passed.
    static inline PerLevel<bool> completed{true};
    static inline PerLevel<bool> mainTaskCompleted{};
    /// The branch task was met at least once.
    static inline PerLevel<bool> isFirstCompleted{};
    /// The stones credited: the two that lie in the level, then the one for the score.
    static inline Grid<bool, kLevelCount, 3> hasMagic{};
    /// The stones picked up. They are credited, and saved, only when the run is passed.
    static inline Grid<bool, kLevelCount, 2> collectNum{};
    /// Attempts.
    static inline PerLevel<int> passLevelNum{};
    /// The stones taken in each level, followed by the stones that each offers.
    static inline std::array<int, 2 * kLevelCount> magicAllNum = [] {
        std::array<int, 2 * kLevelCount> counts{};
        std::fill(counts.begin() + kLevelCount, counts.end(), 3);
        return counts;
    }();

    static Ref<SelectMapScene> create();
    SelectMapScene();
    ~SelectMapScene() override;

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    /// What lies on a button of the ring.
    struct SlotFace {
        Sprite* number = nullptr;
        Sprite* lock = nullptr;
    };

    void addSlot(int slot);
    void showSlotLevels();
    void createBoard(int level);

    void finishEntry();
    void startReward();
    void browse();
    void guideNewcomer();
    bool stepRing();
    void turn(SelectMapStage direction);
    void leave(const Ring::Flight& flight);
    void showNextScene();

    LevelWindow levels;
    Ring ring;
    std::array<SlotFace, LevelWindow::kSlotCount> faces;
    BoardSwap boards;
    SelectionMarker* marker = nullptr;
    std::optional<NewcomerPointer> pointer;
    Node* levelHint = nullptr;
    MysteryBoxShow* mysteryBox = nullptr;
    bool returnedFromRun = false;
    bool isGoingBack = false;
};

} // namespace game
