#pragma once

#include "game/foundation/MyScene.h"

namespace engine {
class Sprite;
}

namespace game {

class CostLine;
class MyArmature;
class RisingNotice;
class TopUpBar;

/// The panel on which a heroine learns her next skill, or first buys the magic books that she lacks for it.
/// Its nodes are built in StudyMagicSceneLayout.cpp.
class StudyMagicScene : public MyScene {
public:
    /// A newcomer has her first skill: the talent screen turns on to the training by itself.
    static inline bool m_bCanKeyLeft = false;

    static std::string_view playerSkillDes(int character, int skill);

    static Ref<StudyMagicScene> create();
    StudyMagicScene();

protected:
    void onEntered() override { startInput(); }
    void onFrame(float seconds) override;

private:
    enum class Stage { Idle = 0, Learning = 2, MaximumNotice = 3 };

    struct Card {
        Node* body = nullptr;
        Sprite* icon = nullptr;
    };

    void addCard(int skill);
    void addHalo();
    void addCosts();
    void addGuidance();
    std::string skillTitle(int skill) const;

    void initResult();
    void updateResult();
    void updateMoneyData();

    void readKeys();
    void study();
    void countDownLearning();
    void finishLearning();

    const int character;
    Stage stage = Stage::Idle;
    int countdown = 0;

    Layer* frame;
    Node* keyHint;
    std::array<Card, 3> cards;
    Node* halo = nullptr;
    Sprite* offeredTitle = nullptr;
    CostLine* books = nullptr;
    CostLine* starDiamonds = nullptr;
    TopUpBar* topUp = nullptr;
    RisingNotice* maximumNotice = nullptr;
    MyArmature* banner = nullptr;
    MyArmature* kindling = nullptr;
};

} // namespace game
