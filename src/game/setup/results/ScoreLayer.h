#pragma once

#include "engine/scene/Layer.h"
#include "game/foundation/Types.h"
#include "game/setup/rules/CountUp.h"
#include "game/setup/rules/LevelResult.h"

namespace engine {
class Label;
class ProgressTimer;
} // namespace engine

namespace game {

class MyArmature;

/// The first half of the level results: the two tasks, the score and the coins, and the dial that fills toward the
/// score stone. It makes its entrance by itself; the screen starts each later step once `isStill`.
class ScoreLayer : public Layer {
public:
    static constexpr Vec2 kDialCentre{900, 310};
    /// Where the level's field stone of this index lies on the screen.
    static constexpr Vec2 fieldStonePlace(int index) { return {445 + 62 * index, 206}; }

    explicit ScoreLayer(const LevelResult& result);

    /// Whether the step started last has ended.
    bool isStill() const { return !awaited || !awaited->hasRunningActions(); }
    void showTasks();
    void stampTasks();
    /// One frame of counting; true once the figures and the dial have arrived.
    bool countScore();

private:
    void addBoard();
    void addPetBonuses();
    void addDial();
    void startCounting();
    void showCount();
    void finishCounting();

    LevelResult result;
    /// The score that fills the dial.
    float currentGotItemRequestScore;
    CountUp count;
    int scoreBarSound = 0;

    Node* awaited = nullptr;
    Node* board = nullptr;
    std::array<Node*, 2> stamps{};
    std::array<Node*, 2> taskLabels{};
    Node* rewardBox = nullptr;
    Label* scoreLabel = nullptr;
    Label* coinLabel = nullptr;
    ProgressTimer* gauge = nullptr;
    Node* spark = nullptr;
    MyArmature* lock = nullptr; ///< null when the score stone was owned before
};

} // namespace game
