/*
 * Tests the rules of the prize wheel without any screen: placing paid extras, drawing by weight,
 * moving the cursor and forming the texts. The helpers build wheels whose tags tell where an item
 * came from, below 20 for the defaults and from 20 up for the offer. A wheel is loaded first, then
 * extras are placed, returned or drawn. The cursor holds no wheel of its own and is given one with
 * the calls that depend on its rows.
 */
#include "game/home/rules/PrizeWheel.h"

#include "game/home/rules/DrawCursor.h"
#include "game/home/rules/DrawTexts.h"
#include "game/home/treasure/TreasureScene.h"

#include <gmock/gmock.h>

#include <map>

using namespace game;

namespace {

/// Items of these weights, tagged from `firstTag` up.
std::vector<WheelItem> itemsOf(std::vector<int> weights, int firstTag = 0) {
    std::vector<WheelItem> items;
    for (const int weight : weights) items.push_back({.weight = weight, .tag = firstTag++, .select = 1});
    return items;
}

PrizeWheel wheelOf(const std::vector<WheelItem>& items, int offerRows = 6) {
    PrizeWheel wheel;
    wheel.load(items, itemsOf(std::vector(offerRows, 1), 20));
    return wheel;
}

PrizeWheel evenWheel(int offerRows = 6) {
    return wheelOf(itemsOf(std::vector(8, 1)), offerRows);
}

// The eight positions must be filled, because each result is dereferenced.
std::vector<int> tagsRound(const PrizeWheel& wheel) {
    std::vector<int> tags;
    for (int position = 0; position < 8; ++position) tags.push_back(wheel.itemAt(position)->tag);
    return tags;
}

} // namespace

TEST(PrizeWheel, ExtrasReplaceTheDefaultsAndReturnedOnesStayPaidFor) {
    PrizeWheel wheel = evenWheel();
    // Items are not dealt in tag order: tags 5 and 6 sit at positions 1 and 4, where the first two
    // extras go.
    const std::vector dealt{0, 5, 1, 2, 6, 3, 4, 7};
    EXPECT_EQ(tagsRound(wheel), dealt);

    wheel.place(4);
    EXPECT_FALSE(wheel.canPlace(4));
    wheel.place(0);
    EXPECT_THAT(tagsRound(wheel), testing::ElementsAre(0, 24, 1, 2, 20, 3, 4, 7));
    wheel.returnExtras();
    EXPECT_EQ(tagsRound(wheel), dealt);

    for (int row = 0; row < 3; ++row) {
        // Returning the two extras left two credits, so two placements are free and the third
        // costs 30.
        EXPECT_EQ(wheel.extraPrice(), row < 2 ? 0 : 30);
        wheel.place(row);
    }
    // A new offer does not lift the limit of three extras on the wheel.
    wheel.renewOffer(itemsOf({1}, 30));
    EXPECT_TRUE(wheel.isOnOffer(0));
    EXPECT_FALSE(wheel.canPlace(0)) << "a fourth extra";

    wheel.returnExtras();
    // Credits count the extras returned, whether they were placed for 30 or for an earlier credit.
    EXPECT_EQ(wheel.credits(), 3);
    wheel.load(itemsOf({1}), {});
    EXPECT_EQ(wheel.credits(), 0);
}

TEST(PrizeWheel, DrawsByWeightAmongTheItemsThatMayBeDrawn) {
    auto items = itemsOf({1, 0, 50, 0, 0, 0, 3});
    // Its weight of 50 must not count. The remaining weights are 1 and 3, so 4000 draws give about
    // 1000 and 3000. The tolerance of 150 is more than five standard deviations, which are about
    // 27.
    items[2].select = 0;
    PrizeWheel wheel = wheelOf(items);
    std::map<int, int> wins;
    for (int i = 0; i < 4000; ++i) {
        ASSERT_TRUE(wheel.draw());
        ++wins[wheel.prize().tag];
    }
    EXPECT_EQ(wins.size(), 2u);
    EXPECT_NEAR(wins[0], 1000, 150);
    EXPECT_NEAR(wins[6], 3000, 150);
}

TEST(PrizeWheel, ARefusalRulesOutEveryItemOfThatTagUnlessNothingElseIsLeft) {
    auto items = itemsOf({0, 1'000'000, 1'000'000, 1});
    // Two items now share tag 1 and win the first draw in all but one of 2,000,001 cases. Were
    // only the drawn one ruled out, its twin would almost surely win the second draw.
    items[2].tag = 1;
    PrizeWheel wheel = wheelOf(items);
    wheel.draw();
    ASSERT_EQ(wheel.prize().tag, 1);
    wheel.redrawRefused();
    EXPECT_EQ(wheel.prize().tag, 3);

    // Only one item has a weight, so refusing it leaves no other and it stands.
    wheel.load(itemsOf({0, 0, 1}), {});
    wheel.draw();
    wheel.redrawRefused();
    EXPECT_EQ(wheel.prize().tag, 2);
}

TEST(PrizeWheel, WithoutWeightsTheLastDrawStandsButNeverAnEmptySlot) {
    PrizeWheel wheel = wheelOf(itemsOf({0, 0, 1}));
    wheel.draw();
    // Nothing can be drawn by weight, so slot 2 of the last draw is used again. After the next
    // load that slot is empty and draw() fails.
    wheel.load(itemsOf({0, 0, 0}), {});
    ASSERT_TRUE(wheel.draw());
    EXPECT_EQ(wheel.prize().tag, 2);

    wheel.load(itemsOf({0}), {});
    EXPECT_FALSE(wheel.draw());
    EXPECT_FALSE(wheel.canPlace(0));
}

TEST(DrawCursor, PassesOverChosenAndEmptyRows) {
    PrizeWheel wheel = evenWheel();
    wheel.place(0);
    wheel.place(1);
    DrawCursor cursor;
    cursor.up(wheel);
    for (int i = 0; i < 3; ++i) cursor.sideways(1);
    EXPECT_EQ(cursor.button(), DrawButton::Return);
    // Rows 0 and 1 are chosen, so the first row to stop at is 2, and going up from there leads
    // back to the buttons.
    cursor.down(wheel);
    EXPECT_EQ(cursor.row(), 2);
    cursor.up(wheel);
    EXPECT_EQ(cursor.button(), DrawButton::Draw);

    for (int i = 0; i < 6; ++i) cursor.down(wheel);
    EXPECT_EQ(cursor.row(), 5);
    wheel.place(5);
    // Row 5 was the last, so the search starts again at the top and passes over rows 0 and 1.
    cursor.advance(wheel);
    EXPECT_EQ(cursor.row(), 2);

    cursor.down(evenWheel(0));
    EXPECT_EQ(cursor.button(), DrawButton::Draw);
}

TEST(DrawTexts, WrapsBetweenCharacters) {
    // The width counts bytes, and each of these Chinese characters takes three. Two of them fill a
    // line, while "1魔" stops at four because the next would make seven. A text that ends on a full
    // line gets an extra empty one.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "\n"},
        {"金币", "金币\n\n"},
        {"魔法书", "魔法\n书\n"},
        {"1魔法书x", "1魔\n法书\nx\n"},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(textWrap(text, 6), lines);
}

TEST(DrawTexts, TheMarqueeTellsOfTheLastFiveDraws) {
    // Both lists must be empty on entry. Afterwards the oldest of the six draws is left out.
    EXPECT_EQ(marqueeText(), "");
    TreasureScene::playerPropDescVector = {"[a]", "[b]", "[c]", "[d]", "[e]", "[f]"};
    TreasureScene::playerPropDescVector1 = {"1", "2", "3", "4", "5", "6"};
    EXPECT_THAT(marqueeText(), testing::StartsWith("[b]抽奖获得2       [c]"));
    EXPECT_THAT(marqueeText(), testing::EndsWith("[f]抽奖获得6       "));
}
