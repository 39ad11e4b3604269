/*
 * Checks the story dialogs twice over: the script tables are walked as data, and the dialog is
 * played on the screen. The walk follows who stands on which side, while the played cases follow
 * typing, skipping and the move to the next stage.
 */
#include "engine/formats/PropertyList.h"
#include "game/run/story/DialogScript.h"
#include "game/run/story/StoryDialog.h"
#include "game/world/dialog/DialogRow.h"
#include "support/StagedRun.h"

#include <map>

using namespace game;

namespace {

using Story = StagedRun;

TEST(DialogScript, EverySpeakerIsOnTheScreenWhenSheSpeaksOrLeaves) {
    std::size_t rows = 0;
    for (int level = 0; level < kLevelCount; ++level) {
        // Maps each occupied side to the number of the row that filled it. A leaving row names no
        // side, so it is matched by that number and has to remove exactly one entry; an entering
        // row needs its side free.
        std::map<DialogSide, int> onStage;
        for (const DialogRow& row : dialogScript(level)) {
            ++rows;
            if (row.kind == DialogKind::Text) {
                EXPECT_TRUE(onStage.contains(row.side)) << row.number;
            } else if (row.side == DialogSide::None) {
                EXPECT_EQ(std::erase_if(onStage, [&](const auto& entry) { return entry.second == row.number; }), 1)
                    << level;
            } else {
                EXPECT_TRUE(onStage.emplace(row.side, row.number).second) << level;
            }
        }
    }
    EXPECT_EQ(rows, 469);
    EXPECT_TRUE(dialogScript(kLevelCount).empty());
}

TEST_F(Story, ALineIsTypedOverItsTimeAndOkFinishesIt) {
    configuration().set("1001", "@ABCDEFGHI"); // 2100 ms
    configuration().set("1002", "answer");
    playtest::startLevel(0);
    ASSERT_TRUE(playtest::stepUntil([] { return playtest::isShown("@"); }, 300));
    playtest::step(60);
    // Both checks together put the end of the typed text right after D, about halfway through the
    // line.
    EXPECT_TRUE(playtest::isShown("@ABCD"));
    EXPECT_FALSE(playtest::isShown("DE"));

    playtest::press(Key::Ok);
    EXPECT_TRUE(playtest::isShown("HI"));
    playtest::step(40);
    // The next line has to follow without another key.
    EXPECT_TRUE(playtest::stepUntil([] { return playtest::isShown("answer"); }, 60));
}

// Back does nothing on the first showing, which ends by itself. Having played once, the same level
// lets Back skip at once.
TEST_F(Story, ItPlaysOutByItselfAndCanBeSkippedFromTheSecondTry) {
    playtest::startLevel(0);
    tap({Key::Back});
    EXPECT_EQ(Run::stage, RunStage::StoryDialog);
    EXPECT_TRUE(waitFor(RunStage::PortraitEnter, 6000));

    playtest::startLevel(0);
    playtest::press(Key::Back);
    EXPECT_EQ(Run::stage, RunStage::PortraitEnter);
}

} // namespace
