#pragma once

#include "game/foundation/MyScene.h"

namespace game {

class MyArmature;
class PotionAward;

/// The panel before an endless run: three rows that each sell a potion, and below them the start button.
class EnterEndlessScene : public MyScene {
public:
    static constexpr int kPotionCount = 3;
    static constexpr std::array<std::string_view, kPotionCount> propName{"无敌药水", "魔力药水", "冲刺药水"};
    static constexpr std::array<std::string_view, kPotionCount> propDesc{"抵挡一次伤害", "本局游戏全程魔力回复速度加倍",
                                                                         "进行一次超级冲刺，持续100米"};
    /// In star diamonds.
    static constexpr std::array<int, kPotionCount> propPrice{15, 30, 15};
    /// The potions owned.
    static inline std::array<int, kPotionCount> endlessProp{};

    static Ref<EnterEndlessScene> create();
    EnterEndlessScene();

protected:
    void onFrame(float seconds) override;

private:
    static constexpr int kStartRow = kPotionCount;

    void addRow(Node* rows, int potion);
    void readKeys();
    void select(int newRow);
    void buy();
    void stepAward();

    int row = 0;
    Node* frame;
    Node* keyHint;
    Node* highlight;
    MyArmature* startButton;
    std::array<Label*, kPotionCount> countLabels{};
    PotionAward* award = nullptr; ///< only while a purchase is shown
};

} // namespace game
