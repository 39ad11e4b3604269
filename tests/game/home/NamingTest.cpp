/*
 * Plays the rename screen from typing or drawing a name to paying for it, and checks the layout of
 * spaced digits. The fixture stores a player with a name, a font type and some star diamonds, then
 * opens the screen over the main menu. Text goes through the Director's keyboard, other input
 * through keys. The outcome is checked twice, in memory and after a reload, so a change that never
 * reached the server is noticed.
 */
#include "engine/text/Label.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/Globe.h"
#include "game/home/NameScene.h"
#include "game/home/settings/SetScene.h"
#include "support/PlayedGame.h"

#include <fmt/core.h>

using namespace game;
using namespace playtest;

namespace {

/// A player with the typed name "Zoë" who opens the rename.
class Rename : public PlayedGame {
protected:
    // The star diamonds are the eleventh item, behind ten zeros. Doubled braces are how fmt writes
    // a single one.
    void open(int starDiamonds) {
        store(fmt::format(R"({}{{"type":31,"nickName":"Zoë"}}
{{"type":37,"fontTypeData":2}}
{{"type":0,"itemData":[0,0,0,0,0,0,0,0,0,0,{}]}})",
                          kNamedPlayer, starDiamonds));
        launch();
        enterMainMenu();
        // The flag is set before the scene is created, so that it opens as a rename.
        SetScene::onEnter = true;
        topScreen()->openOverlay(NameScene::create());
        step(60);
    }

    static void type(std::string_view text) {
        // Up moves to the name field and Ok starts the typing; without them the keyboard's text
        // would have no field to go to.
        tap({Key::Up, Key::Ok});
        Director::get().keyboard().type(text);
    }

    static void expectProfile(std::string_view name, int fontType, int starDiamonds) {
        // The first pass checks the memory, and the reload at its end lets the second pass check
        // the server's copy.
        for (const char* where : {"in the game", "on the server"}) {
            SCOPED_TRACE(where);
            EXPECT_EQ(NameScene::userName, name);
            EXPECT_EQ(NameScene::showFontType, fontType);
            EXPECT_EQ(HttpUtils::starDiamonds(), starDiamonds);
            reload({GameData::NickName, GameData::FontType, GameData::Items});
        }
    }
};

} // namespace

TEST_F(Rename, BackRestoresTheNameAndItsFont) {
    open(100);
    // Left and Right change the name on the screen, so Back has something to undo.
    tap({Key::Up, Key::Left, Key::Right, Key::Back});
    ASSERT_TRUE(reach("MainScene"));
    expectProfile("Zoë", NameScene::kTypedName, 100);
}

TEST_F(Rename, TypedNameIsCutMaskedAndPaidFor) {
    open(NameScene::kRenamePrice);
    // The ampersand is dropped and six characters remain: "é笨蛋=56". Deleting one leaves "é笨蛋=5",
    // and the mask turns the listed word into a single star.
    type("é笨蛋&=5678");
    Director::get().keyboard().deleteBackward();
    tap({Key::Down, Key::Ok});
    ASSERT_TRUE(reach("MainScene"));
    expectProfile("é*=5", NameScene::kTypedName, 0);
    EXPECT_TRUE(isShown("é*=5"));
}

TEST_F(Rename, NeedsThePrice) {
    open(NameScene::kRenamePrice - 1);
    tap({Key::Ok, Key::Ok});
    EXPECT_EQ(topScreenName(), "NameScene");
    EXPECT_EQ(HttpUtils::starDiamonds(), NameScene::kRenamePrice - 1);
}

TEST_F(Rename, TakenNameIsRefusedFreeOfCharge) {
    // The rival has to own the name before the game starts.
    store("user rival\npost User/SaveNickName nickName=Mia");
    open(100);
    type("Mia");
    tap({Key::Down, Key::Ok});
    EXPECT_TRUE(isShown("该用户已被使用,请重新输入"));
    tap({Key::Back});
    expectProfile("Zoë", NameScene::kTypedName, 100);
}

TEST_F(Rename, DrawingANameEndsTheTyping) {
    open(100);
    type("ab");
    tap({Key::Left});
    const std::string drawn = NameScene::userName;
    // Drawing has closed the keyboard, so this letter must not be added to the drawn name.
    Director::get().keyboard().type("é");
    tap({Key::Down, Key::Ok});
    ASSERT_TRUE(reach("MainScene"));
    expectProfile(drawn, NameScene::kDrawnName, 50);
}

TEST_F(Rename, EmptyTypingGivesADrawnName) {
    open(100);
    type("");
    EXPECT_EQ(NameScene::userName, "");
    tap({Key::Down});
    // A drawn name has a space between its two parts, which tells it from the empty text.
    EXPECT_THAT(NameScene::userName, testing::HasSubstr(" "));
}

TEST(SpacedText, BreaksALineAtItsWidth) {
    // The second and third digits are children of the first. One step right is 16 + 2 = 18, and
    // half the height is 9.5. Three digits need 52 of the 40 allowed, so the third starts a new
    // line at 9.5 - (19 + 3) = -12.5.
    const auto first = NameScene::horizontalSpacingANDverticalSpacing("123", fonts::digits(4, {16, 19}), {2, 3}, 40);
    ASSERT_EQ(first->getChildren().size(), 2u);
    EXPECT_EQ(first->getChildren()[0]->getPosition(), Vec2(18, 9.5));
    EXPECT_EQ(first->getChildren()[1]->getPosition(), Vec2(0, -12.5));
}
