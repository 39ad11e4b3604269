/*
 * Drives the two paid panels, the revive offer and the potion shop, through real key presses. Star
 * diamonds are set first, then the tests compare the answer or stock and the diamonds left.
 */
#include "SetupScreens.h"

#include "game/home/MainScene.h"
#include "game/run/GameScene.h"
#include "game/setup/EndlessScene.h"
#include "game/setup/EnterEndlessScene.h"
#include "game/setup/RebornScene.h"

using namespace game;
using namespace playtest;

namespace {

using Panels = SetupScreens;

// The price is 20: a balance of 25 leaves 5, and 19 counts as giving up. OK is accepted after 180
// frames but not after 181, and with no key the offer runs out by itself. A newcomer revives for
// nothing.
TEST_F(Panels, TheReviveOfferTakesItsPriceOrRunsOut) {
    constexpr int kNever = -1;
    const struct {
        const char* what;
        bool isNewcomer;
        int starDiamonds, okAfter;
        ReviveAnswer answer;
        int left;
    } cases[] = {
        {"paid", false, 20, 5, ReviveAnswer::Revive, 0},
        {"paid at the last moment", false, 25, 180, ReviveAnswer::Revive, 5},
        {"too late", false, 25, 181, ReviveAnswer::GiveUp, 25},
        {"unaffordable", false, 19, 5, ReviveAnswer::GiveUp, 19},
        {"refused", false, 20, kNever, ReviveAnswer::GiveUp, 20},
        {"free for a newcomer", true, 0, 5, ReviveAnswer::Revive, 0},
    };
    enter();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        MainScene::m_bIsNewHand = test.isNewcomer;
        HttpUtils::starDiamonds() = test.starDiamonds;
        // The answer of the case before would otherwise still be there, and a panel that never
        // answered could pass.
        GameScene::tipIndex = ReviveAnswer::Waiting;
        GameScene::isPause = true;
        topScreen()->openOverlay(RebornScene::create());
        if (test.okAfter != kNever) {
            step(test.okAfter);
            press(Key::Ok);
        }
        ASSERT_TRUE(reach("MainScene"));
        EXPECT_EQ(GameScene::tipIndex, test.answer);
        EXPECT_EQ(HttpUtils::starDiamonds(), test.left);
        EXPECT_FALSE(GameScene::isPause);
    }
}

// The balance of 30 buys exactly one potion, so the second attempt has to fail.
TEST_F(Panels, APotionIsSoldOnlyWhileTheStarDiamondsLast) {
    enter(R"({"type":0,"itemData":[0,0,0,0,0,0,0,0,0,0,30]})");
    show<EndlessScene>();
    tap({Key::Ok, Key::Up, Key::Down, Key::Ok});
    step(150);
    EXPECT_TRUE(isShown("恭喜获得魔力药水x1"));
    tap({Key::Ok});
    step(60);

    tap({Key::Up, Key::Ok, Key::Back});
    ASSERT_TRUE(reach("EndlessScene"));
    // Emptied so that the one potion found after the reload must have been saved.
    EnterEndlessScene::endlessProp = {};
    reload({GameData::EndlessProps, GameData::Items});
    EXPECT_THAT(EnterEndlessScene::endlessProp, testing::ElementsAre(0, 1, 0));
    EXPECT_EQ(HttpUtils::starDiamonds(), 0);
}

} // namespace
