/*
 * Tests the menu's rules without a running game: daily awards, the text of a grant, the newcomer's
 * next entry and nicknames. Most tests walk a table of inputs and expected results. The guide
 * reads its inputs from shared statics, so its test writes them for each case. The nickname lists
 * come from property lists, which are merged into the configuration before they are used.
 */
#include "engine/formats/PropertyList.h"
#include "engine/text/Utf8.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/net/HttpUtils.h"
#include "game/home/rules/DailyAwards.h"
#include "game/home/rules/Granted.h"
#include "game/home/rules/MainEntry.h"
#include "game/home/rules/Nicknames.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/player/Pet.h"
#include "game/world/player/Player.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

using namespace game;

TEST(DailyAwards, CellsCarryTheDaysOfTheCurrentCycle) {
    const struct {
        int loginDays, today;
        long long firstDay;
    } cases[] = {{0, 0, 1}, {7, 7, 1}, {8, 0, 9}, {9, 1, 9}, {-3, 0, 1}, {INT_MAX, 7, INT_MAX - 6LL}};
    // A cycle has eight cells. For 9 login days the cell is 9 % 8 = 1 and the cycle starts at day
    // 9 - 1 + 1 = 9. Negative counts are treated as 0. For INT_MAX the last cell is day INT_MAX +
    // 1, which is why day numbers are wider than an int.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loginDays);
        EXPECT_EQ(cellOfDay(c.loginDays), c.today);
        EXPECT_EQ(dayNumberOfCell(c.loginDays, 0), c.firstDay);
        EXPECT_EQ(dayNumberOfCell(c.loginDays, 7), c.firstDay + 7);
    }
}

TEST(Granted, ListsOnlyWhatWasGiven) {
    // Amounts of -1 and 0 are left out, and so is a character number without a name, such as 5.
    // Fields that are not given list nothing either.
    const std::pair<Granted, std::string> cases[] = {
        {{-1, 0, -1, 0, -1, -1, -1}, ""},
        {{.character = 1}, " [晶灵]若棠"},
        {{.character = 5}, ""},
        {{1, 2, 3, 4, 5, 6, 7}, " [金币]x1 [星钻]x2 [魔法书]x3 [晶灵]温芷萝 [防护药水]x5 [魔法药水]x6 [冲刺药水]x7"},
    };
    for (const auto& [granted, parts] : cases) EXPECT_EQ(granted.describe(), "恭喜,获得了" + parts);
}

TEST(NewcomerGuide, ChoosesTheEntryByProgress) {
    using enum MainEntry;
    const struct {
        int levelsPassed, thirdLevelAttempts, heroineLevel, starDiamonds;
        bool hasPet;
        MainEntry entry;
    } cases[] = {
        {0, 0, 1, 100, false, Story},    {1, 0, 1, 100, false, Talent}, {1, 0, 2, 100, false, Story},
        {2, 0, 2, 149, false, Treasure}, {2, 0, 2, 150, false, Talent}, {2, 0, 2, 149, true, Story},
        {2, 1, 2, 149, false, Story},
    };
    for (const auto& c : cases) {
        // The list is assigned as a whole, so levels passed in an earlier case do not remain.
        SelectMapScene::mainTaskCompleted = {c.levelsPassed > 0, c.levelsPassed > 1};
        SelectMapScene::passLevelNum[2] = c.thirdLevelAttempts;
        Player::playerLv[0] = c.heroineLevel;
        HttpUtils::starDiamonds() = c.starDiamonds;
        Pet::isHasPet[0] = c.hasPet;
        EXPECT_EQ(guidedEntry(), c.entry) << "case " << &c - cases;
    }
}

TEST(Nicknames, AreCutByWholeCharacters) {
    // The limit is six code points, not bytes: é takes two bytes and an emoji four. An unfinished
    // sequence at the end is dropped, as are ampersands and line breaks.
    const std::pair<std::string, std::string> cases[] = {
        {"abcdefgh", "abcdef"}, {"一二三四五六七", "一二三四五六"},
        {"ééééééé", "éééééé"},  {"a😀b😀c😀d", "a😀b😀c😀"},
        {"好\xE4\xB8", "好"},   {"a&b\nc", "abc"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(nicknames::cut(typed), kept);
    EXPECT_EQ(nicknames::withoutLastCharacter("é😀"), "é");
    EXPECT_EQ(nicknames::withoutLastCharacter(""), "");
}

TEST(Nicknames, MaskEveryListedWordAndSkipEmptyEntries) {
    // Without this merge there would be no words to mask.
    configuration().merge("nameScene/keyName.plist");
    EXPECT_EQ(nicknames::mask("笨蛋和笨蛋"), "*和*");
    EXPECT_EQ(nicknames::mask("小露"), "小露");
    // The replacement contains the text searched for, so the search has to go on behind it or it
    // would never end.
    EXPECT_EQ(nicknames::replace_all("a*a", "*", "**"), "a**a");
}

TEST(Nicknames, EveryDrawnPartIsDistinctAndInTheTopBarsFont) {
    configuration().merge("nameScene/frontName.plist");
    configuration().merge("nameScene/behindName.plist");
    const auto font = fonts::wb27();
    for (const auto& [list, count] :
         {std::pair{"xing", nicknames::kSurnameCount}, std::pair{"name", nicknames::kGivenNameCount}}) {
        std::set<std::string> parts;
        for (int i = 0; i < count; ++i) parts.insert(configuration().text(list + std::to_string(i)));
        // The set drops duplicates, so a repeated part makes it smaller than the count.
        EXPECT_EQ(std::ssize(parts), count);
        EXPECT_FALSE(parts.contains(""));
        // A name is drawn from these parts, and a character without a glyph could not be shown in
        // the top bar.
        for (const std::string& part : parts)
            for (const char32_t character : utf8::decode(part)) ASSERT_TRUE(font->glyph(character)) << part;
    }
}
