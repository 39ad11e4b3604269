/*
 * Plays the screens for training, costumes and pets with keys and checks what they show, save and
 * lead to. Every test starts in the main menu with 1000 coins and 1000 star diamonds, and show()
 * then opens the wanted screen directly. Newcomer flags and changed purses are set before that,
 * because the screen decides on its guidance from them. The waits are part of the checks, since
 * several screens ignore keys until an animation is over.
 */
#include "game/foundation/Globe.h"
#include "game/home/MainScene.h"
#include "game/progression/DressScene.h"
#include "game/progression/PetScene.h"
#include "game/progression/TalentScene.h"
#include "game/run/GameScene.h"
#include "game/setup/SelectMapScene.h"
#include "game/widgets/BottomTips.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"
#include "playtest/autopilot/Autopilot.h"
#include "support/PlayedGame.h"

using namespace game;
using namespace playtest;

namespace {

class ProgressionScreen : public PlayedGame {
protected:
    void SetUp() override {
        // The added record takes the place of the named player's purse; its last two values are
        // the coins and the star diamonds.
        store(std::string(kNamedPlayer) + R"({"type":0,"itemData":[0,0,0,0,0,0,0,0,0,1000,1000]})");
        launch();
        enterMainMenu();
    }

    template <class Screen>
    static void show() {
        MyScene::showScene<Screen>();
        // Lets the change of screen finish before the first key.
        step(120);
    }

    static void turnCostumes(Key key, int places) {
        for (int i = 0; i < places; ++i) {
            press(key);
            step(45);
        }
    }

    /// A newcomer who has learned her first skill.
    static void becomeNewcomer() {
        MainScene::m_bIsNewHand = MainScene::tutorial.front() = true;
        Player::skillActiveNum[0][0] = 1;
    }

    /// The attribute values on the board, followed by the preview's letters.
    static std::string boardValues() {
        // The preview's point and percent sign are texts of their own, so a visible preview adds
        // ".%" to the four values. Its digits are left out.
        std::string values;
        for (const std::string& text : visibleTexts())
            if (text.ends_with('%') || text == ".") values += text;
        return values;
    }
};

} // namespace

TEST_F(ProgressionScreen, ThePreviewFollowsTheTrainingAndStaysOnItsEntry) {
    show<TalentScene>();
    EXPECT_EQ(boardValues(), "0.0%0.0%0.0%0.0%");
    tap({Key::Left, Key::Left});
    EXPECT_EQ(boardValues(), "0.0%0.0%0.0%0.0%.%");

    // The first Ok buys the level for 500 coins. The second Ok and Right fall into the level-up
    // and must do nothing.
    tap({Key::Ok, Key::Ok, Key::Right});
    EXPECT_EQ(boardValues(), "6.0%0.0%0.0%0.0%") << "keys wait for the level-up";
    step(120);
    tap({Key::Ok});
    // The preview is back, which shows that the choice stayed on the training entry all the while.
    EXPECT_EQ(boardValues(), "6.0%0.0%0.0%0.0%.%") << "500 coins are too few for the next level";
    tap({Key::Right});
    EXPECT_EQ(boardValues(), "6.0%0.0%0.0%0.0%");
}

TEST_F(ProgressionScreen, BackDuringALevelUpKeepsTheLevel) {
    show<TalentScene>();
    // Back follows at once, while the level-up is still being shown.
    tap({Key::Left, Key::Ok, Key::Back});
    ASSERT_TRUE(reach("MainScene"));
    // Fetching both pieces again proves that level and payment were saved together, not just
    // changed in memory.
    reload({GameData::PlayerLevels, GameData::Items});
    EXPECT_EQ(Player::playerLv[0], 2);
    EXPECT_EQ(HttpUtils::coins(), 500);
}

TEST_F(ProgressionScreen, ANewcomerWhoTrainsBeforeTheFirstLevelIsStillToBeGuided) {
    becomeNewcomer();
    show<TalentScene>();
    // Neither Right nor Back may lead a guided newcomer away, so the Ok after them still trains.
    tap({Key::Right, Key::Back, Key::Ok});
    EXPECT_EQ(Player::playerLv[0], 2);
    ASSERT_TRUE(reach("MainScene"));
    EXPECT_TRUE(MainScene::tutorial.front());
}

TEST_F(ProgressionScreen, ANewcomerWhoHasTriedTheSecondLevelIsLedToHerPet) {
    becomeNewcomer();
    // One skill, one try at the second level and enough star diamonds make the pet her next
    // lesson.
    SelectMapScene::passLevelNum[1] = 1;
    show<TalentScene>();
    tap({Key::Left, Key::Ok});
    step(30);
    tap({Key::Back, Key::Ok});
    ASSERT_EQ(topScreenName(), "TalentActiveScene");
    EXPECT_FALSE(TalentScene::petSprite->isVisible());

    // At 240 frames the Ok comes too early; another 60 and the same key is accepted.
    step(240);
    tap({Key::Ok});
    EXPECT_EQ(topScreenName(), "TalentActiveScene") << "the pet has not called yet";
    step(60);
    tap({Key::Ok});
    EXPECT_TRUE(reach("MainScene"));
    EXPECT_TRUE(Pet::isHasPet[0]);
}

TEST_F(ProgressionScreen, ANewcomerWhoPaidForASkillThatWasNeverSavedIsLedToTheTraining) {
    MainScene::tutorial.front() = SelectMapScene::mainTaskCompleted[0] = true;
    // Without a skill and without star diamonds the lesson falls to the training, which her 1000
    // coins can pay for.
    HttpUtils::starDiamonds() = 0;
    // Saved as well, so that loading the purse again does not bring the old amount back.
    HttpUtils::getInstance().saveGameData(GameData::Items);
    show<MainScene>();
    step(60);
    tap({Key::Ok});
    ASSERT_TRUE(reach("TalentScene"));
    step(120);
    tap({Key::Ok});
    ASSERT_TRUE(reach("MainScene"));
    EXPECT_FALSE(MainScene::m_bIsNewHand);
}

TEST_F(ProgressionScreen, ANewcomerWhoCanPayForNothingIsLedBackToTheStory) {
    becomeNewcomer();
    SelectMapScene::mainTaskCompleted[0] = true;
    // With one skill and no try at the second level, coins are all that could pay for a lesson, so
    // the screen has to go back by itself.
    HttpUtils::coins() = 0;
    HttpUtils::getInstance().saveGameData(GameData::Items);
    show<TalentScene>();
    ASSERT_TRUE(reach("MainScene"));
    step(180);
    tap({Key::Ok});
    EXPECT_TRUE(reach("SelectMapScene"));
}

TEST_F(ProgressionScreen, ThePetsRingTakesKeysWhileItTurns) {
    show<PetScene>();
    // The keys follow one another without a wait for the ring, and all three turns must count for
    // the Ok to reach pet 3.
    for (const Key key : {Key::Right, Key::Right, Key::Right, Key::Ok}) press(key);
    EXPECT_TRUE(PetScene::petData[3].isFollowing);
}

TEST_F(ProgressionScreen, ACostumeIsWornOnlyOnceTheChangeIsOver) {
    // Counts the frames from the Ok until the worn costume changes. A result of 999 means that it
    // did not change within the limit.
    const auto framesUntilWearing = [](int dress) {
        int frames = 0;
        for (press(Key::Ok); Player::playerDressID[0] != dress && frames < 999; ++frames) step();
        return frames;
    };
    show<DressScene>();
    turnCostumes(Key::Right, 1);
    EXPECT_EQ(framesUntilWearing(1), 999) << "too dear";
    turnCostumes(Key::Right, 2);
    EXPECT_TRUE(isShown("需要收集6个魔星解锁。"));
    EXPECT_EQ(framesUntilWearing(3), 999) << "closed";

    // The row stops at its ends: two steps from costume 3 stay at 4, and the five steps back below
    // stop at 0.
    turnCostumes(Key::Right, 2);
    // Buying and then changing takes about 310 frames, while a costume already owned needs only
    // about 200.
    EXPECT_NEAR(framesUntilWearing(4), 60 + 250, 3);
    EXPECT_TRUE(isShown("穿着中"));
    turnCostumes(Key::Left, 5);
    EXPECT_FALSE(isShown("穿着中"));
    EXPECT_NEAR(framesUntilWearing(0), 200, 3);
    EXPECT_EQ(HttpUtils::starDiamonds(), 700);
}

TEST_F(ProgressionScreen, TheResultsCountTheBonusOfTheCostumeWorn) {
    show<DressScene>();
    turnCostumes(Key::Right, 4);
    tap({Key::Ok});
    // Longer than buying and changing take together, so costume 4 is worn before Back is pressed.
    step(320);
    tap({Key::Back});
    // An Ok on each of these screens leads to the next, and the last one starts the run.
    for (const char* screen : {"MainScene", "SelectMapScene", "SelectRoleScene"}) {
        ASSERT_TRUE(reach(screen));
        step(180);
        press(Key::Ok);
    }
    ASSERT_TRUE(reach("GameScene"));
    ASSERT_TRUE(autoplay(20000));

    const float runScore = GameScene::score;
    ASSERT_GT(runScore, 0);
    // The costume adds 35 percent and the sum is cut to a whole number, so a run of 1000 must show
    // 1350.
    const auto raised = std::to_string(static_cast<int>(runScore * (1 + 0.35f)));
    EXPECT_TRUE(stepUntil([&] { return isShown(raised); }, 900)) << stateAsJson();
}

TEST_F(ProgressionScreen, PanelsAreAsWideAsTheirPieces) {
    // The width is the sum of two edges of 90 and a middle of 400.
    EXPECT_EQ(TalentScene::create()->getDialogBg()->getWidth(), 90 + 400 + 90);
    EXPECT_EQ(getBottomTips("globe/bottomTip1.png", "globe/bottomTip2.png", 12)->getWidth(), 220);
}
