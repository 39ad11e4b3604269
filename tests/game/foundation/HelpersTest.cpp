/*
 * Pins down the edge cases of the small helpers that the scenes share: angles, number reading,
 * text conversion and cutting, balances, and the playing and caching of animations. The animation
 * tests depend on the order of their calls, since what was played or loaded before decides what
 * the next call does.
 */
#include "game/foundation/Globe.h"
#include "game/foundation/MyArmature.h"
#include "game/foundation/Rewards.h"
#include "game/foundation/SpineUtils.h"
#include "game/foundation/StringUtil.h"
#include "game/foundation/net/HttpUtils.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace game;
using testing::ElementsAre;

namespace {

TEST(Globe, AnglesPointBackFromTheSecondPoint) {
    // For (-1, -1) the way back to the origin is (1, 1), hence 45 degrees. Two equal points give
    // 0.
    const std::pair<Vec2, float> cases[] = {{{-1, -1}, 45}, {{1, 1}, 225}, {{1, 0}, 180}, {{0, 5}, 90}, {{0, 0}, 0}};
    for (const auto& [to, degrees] : cases) EXPECT_NEAR(Globe::getAngle({}, to), degrees, 0.001);
}

TEST(Globe, NumbersAreReadAsFarAsTheyGo) {
    EXPECT_EQ(Globe::stringToInt(" -12ab"), -12);
    EXPECT_EQ(Globe::stringToInt("ab"), 0);
    EXPECT_EQ(Globe::stringToInt("99999999999999999999"), INT_MAX);
}

TEST(StringUtil, ConvertsWholeTextsOrNothing) {
    EXPECT_EQ(StringUtil::GBKToUTF("a\xBE\xA7\xC1\xE9"), "a晶灵");
    EXPECT_EQ(StringUtil::UTFToGBK("a晶灵"), "a\xBE\xA7\xC1\xE9");
    // A lead byte without its second byte empties the whole result; the "a" before it is not kept.
    EXPECT_EQ(StringUtil::GBKToUTF("a\xBE"), "");
    EXPECT_EQ(StringUtil::UTFToGBK("a😀"), "");
}

TEST(StringUtil, CutsByEitherRuleAndNeverPastTheEnd) {
    EXPECT_EQ(StringUtil::getStringLength("a晶b"), 3);
    // The length is 1 here, though parseUTF8() gives "é" and "a" as two parts, so it cannot serve
    // as their count.
    EXPECT_EQ(StringUtil::getStringLength("éa"), 1);
    EXPECT_THAT(StringUtil::parseUTF8("éa😀\xE6\x99"), ElementsAre("é", "a", "😀", "\xE6\x99"));
    EXPECT_THAT(StringUtil::Split("a,b,", ","), ElementsAre("a", "b", ""));

    // Positions count characters and the end is left out. The text has 3 characters in 9 bytes: an
    // end of 9 is cut to the last character, while an end of 10 gives nothing.
    const std::tuple<int, int, const char*> slices[] = {{1, 3, "灵跑"}, {2, 1, ""}, {1, 9, "灵跑"}, {0, 10, ""}};
    for (const auto& [from, to, part] : slices) EXPECT_EQ(StringUtil::subUTF8("晶灵跑", from, to), part);
}

TEST(Rewards, ABalanceNeitherOverflowsNorGoesNegative) {
    addToProfile({RewardType::Coins, INT_MAX});
    addToProfile({RewardType::StarDiamonds, -500});
    EXPECT_EQ(HttpUtils::coins(), INT_MAX);
    EXPECT_EQ(HttpUtils::starDiamonds(), 0);
}

TEST(MyArmature, AskingEveryFrameRestartsOnlyWhatHasEndedOrLoops) {
    MyArmature* crab = addArmature(startScene(), "gameScene/elements/obj_crab.ExportJson");
    MyArmature::clear();
    int frames = 0;
    do {
        crab->play(1, false);
        // The index keeps pace with the count, so a repeated play() has not restarted the running
        // animation.
        ASSERT_EQ(crab->getFrameIndex(), frames++);
        stepFrames();
    } while (!crab->isComplete());
    EXPECT_GT(frames, 5);

    // Animation 1 has just ended, so it starts again. The second {0, true} comes three frames into
    // a loop and also goes back to frame 0.
    for (const auto& [index, loop] : {std::pair(1, false), {0, true}, {0, true}}) {
        crab->play(index, loop);
        EXPECT_EQ(crab->getFrameIndex(), 0);
        stepFrames(3);
    }

    crab->setDirection(-1);
    crab->setScale(0.5f);
    EXPECT_EQ(Vec2(crab->getScaleX(), crab->getScaleY()), Vec2(-0.5f, 0.5f));
}

TEST(SpineUtils, TheFirstUseOfAKeyFixesFilesAndScaleUntilCleared) {
    const Size first = SpineUtils::create("gameScene/player/character_1", 0.4f)->getContentSize();
    // The last part of the path is the key, so the other file names and the scale of 1 are
    // ignored.
    EXPECT_EQ(SpineUtils::create("character_1", "other.json", "other.atlas", 1)->getContentSize(), first);
    SpineUtils::clear();
    EXPECT_FLOAT_EQ(SpineUtils::create("gameScene/player/character_1", 0.8f)->getHeight(), 2 * first.height);
}

} // namespace
