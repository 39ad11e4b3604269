#pragma once

#include "game/foundation/MyScene.h"
#include "game/foundation/Rewards.h"
#include "game/widgets/NewcomerPointer.h"
#include "game/widgets/Ring.h"

namespace game {

class MyArmature;
class PriceTag;
class RisingNotice;
class SelectionMarker;
class TalentBoard;

/// The buttons of the talent ring, from left to right.
enum class TalentEntry : int { Training = 0, Magic = 1, Pet = 2 };

/// The screen on which a heroine trains, and from which she studies magic and summons her pet.
/// It turns the ring for a newcomer, who can only press Ok. Its nodes are built in TalentSceneLayout.cpp.
class TalentScene : public MyScene {
public:
    /// The attribute that got each heroine's last star; -1 before her first.
    static inline PerCharacter<int> propIndex = filledWith<kCharacterCount>(-1);

    /// What each entry's list prices are multiplied by. Every visit puts `allPriceRate` back in force.
    static constexpr std::array<float, 3> allPriceRate{0.5f, 1, 1};
    static inline std::array<float, 3> priceRate = allPriceRate;
    static int priceOf(TalentEntry entry, int listPrice) {
        return static_cast<int>(listPrice * priceRate[static_cast<int>(entry)]);
    }

    /// The entry that was last turned to. The screen opens on the magic all the same.
    static inline int recordIndex = 1;
    /// Set by the study panel; the skill icons are then brought up to date.
    static inline bool isSkillLevelUp = false;
    /// The pet beside the heroine, hidden until a summoned pet has flown to it.
    static inline Weak<Node> petSprite;

    static Ref<TalentScene> create();
    TalentScene();

    /// Adds an empty speech panel over the middle of the screen.
    Node* getDialogBg();

protected:
    void onEntered() override;
    void onFrame(float seconds) override;

private:
    enum class CarouselState { Intro = 0, Browse = 1, LeaveToMenu = 2 };
    enum class TalentStage { Choose = 0, LevelUpAnimation = 1, MaxLevelNotice = 2, NewcomerLeaving = 100 };

    TalentEntry selected() const { return static_cast<TalentEntry>(ring.front()); }

    void initTalentLayout();
    TalentBoard* getAttributeBg();
    void addButton(std::string_view picture, RewardType currency);
    void updatePriceTags();
    void updateSkillIcons();
    void refreshEntry();

    void planNewcomerTurn();
    void guideNewcomer();

    void browse();
    void readKeys();
    void turn(bool toRight);
    void choose();
    void leave();

    void startTraining();
    void countDownLevelUp();
    void finishLevelUp();

    const int character;
    CarouselState state = CarouselState::Intro;
    TalentStage stage = TalentStage::Choose;
    /// The attribute trained last, after which the next star is previewed; negative for none.
    int talentKindIndex;
    int countdown = 0;
    bool isTipShown = false;
    /// The entry that a newcomer is led to.
    std::optional<TalentEntry> lesson;
    bool turnsRightByItself = false;

    Ring ring;
    std::vector<PriceTag*> priceTags;
    TalentBoard* board = nullptr;
    SelectionMarker* marker = nullptr;
    MyArmature* levelUpBanner = nullptr;
    RisingNotice* maxLevelNotice = nullptr;
    std::optional<NewcomerPointer> pointer;
    Node* trainingHint = nullptr;
};

} // namespace game
