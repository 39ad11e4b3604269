/*
 * Checks how a map turns into elements, when they go live and are freed, where a level ends, and
 * what a run does with a map that it cannot read. Building a chunk puts its elements into staged
 * lists ordered by position, from which they go live as the run reaches them. Some tests look at
 * the staged lists, others at the live ones or at the stage that the run is in.
 */
#include "engine/core/Log.h"
#include "game/setup/SelectMapScene.h"
#include "game/world/hazards/Crab.h"
#include "game/world/map/Hall.h"
#include "game/world/pickups/Collection.h"
#include "game/world/pickups/Crystal.h"
#include "support/StagedRun.h"

#include <set>

using namespace game;

namespace {

using Map = StagedRun;

TEST_F(Map, ALaterChunkIsShiftedExceptForTheGroupsThatIgnoreItsOrigin) {
    stage(TestMap().ground());
    TestMap chunk(30);
    // The farther coin is listed first on purpose: in the staged list the nearer one must lead, at
    // 19200 + 100 = 19300, followed by 19200 + 900 = 20100.
    chunk.object("obj_coin", 900)
        .object("obj_coin", 100)
        .object("obj_crab", 100)
        .tile("obj_4_flowershow", 1, 2)
        .tile("no such layer", 1);
    chunk.tile("physical_2", 0, 3).tile("physical_3", 0, 9);
    chunk.groups.push_back({"tutorial", {{{200, 300}, {{"tutorial", "1002"}}}, {{100, 300}, {{"tutorial", "2"}}}}});
    ChunkBuilder(chunk, 19200, Run::gameLayer).build();

    EXPECT_EQ(Run::crystalVector.staged[0]->baseX, 19300);
    EXPECT_EQ(Run::crystalVector.staged[1]->baseX, 20100);
    EXPECT_EQ(Run::crabVector.staged[0]->baseX, 100);
    ASSERT_EQ(Run::hallVector.staged.size(), 3);
    EXPECT_EQ(Run::hallVector.staged[0]->kind, HallKind::DoubleJumpPrompt);
    // The kind is the lesson's number plus 100, so 1002 becomes 1102: an unknown number is carried
    // along, not dropped. Both prompts come before the flower because their group keeps its own
    // 100 and 200 instead of being shifted.
    EXPECT_EQ(static_cast<int>(Run::hallVector.staged[1]->kind), 1102) << "a lesson that does not exist";
    // Column 1 and row 2, with tiles of 64 by 36: 19200 + 64 across and 2 * 36 = 72 up, to which
    // this kind adds 500.
    EXPECT_EQ(Run::hallVector.staged[2]->getPosition(), Vec2(19264, 72 + 500));
    EXPECT_EQ(Run::tileVector.staged.back().type, MapTileType::Ledge) << "a column is ordered from the top";
}

TEST_F(Map, CoinsGoLiveAllAtOnceAndCrabsOneAFrame) {
    TestMap map;
    // Thirty of each share one spot, so position cannot explain the difference: all the coins are
    // live after staging, but just one crab, with 29 still waiting.
    for (int i = 0; i < 30; ++i) map.object("obj_coin", 1000, 700).object("obj_crab", 1300);
    stage(map.ground());
    EXPECT_EQ(Run::crystalVector.size(), 30);
    EXPECT_EQ(Run::crabVector.size(), 1);
}

TEST_F(Map, ALevelEndsOnlyWhenTheScrollWouldPassItsLimit) {
    stage(TestMap(40).ground());
    MyMap& map = *Run::mapUtils;
    // Moves by exactly what is left to the limit, and reaching it does not end the level. One
    // pixel more does, and the offset is then held at the limit: 40 columns of 64 are 2560, less
    // 1280 for the view.
    map.mapMove(-map.scrollLimit() - map.offsetX, 0);
    EXPECT_EQ(Run::stage, RunStage::Running);
    map.mapMove(-1, 0);
    EXPECT_EQ(Run::stage, RunStage::MapEnd);
    EXPECT_EQ(map.offsetX, -1280);
}

TEST(EndlessChunks, ComeFromTheBandOfTheDistance) {
    // Each row holds a distance and the first and last chunk of its band. The pairs 99 and 100,
    // and 10099 and 10100, lie on either side of a border. The last two bands share chunks 23 and
    // 24.
    const std::array<int, 3> kBands[] = {{99, 0, 0},      {100, 1, 3},     {10099, 1, 3},   {10100, 4, 9},
                                         {40100, 10, 16}, {70100, 17, 24}, {100100, 23, 27}};
    for (const auto& [distance, first, last] : kBands) {
        std::set<int> drawn;
        // The widest band has eight chunks, so with even draws 300 of them all but surely include
        // both of its ends.
        for (int i = 0; i < 300; ++i) drawn.insert(MyMap::endlessChunkAt(distance));
        EXPECT_EQ(*drawn.begin(), first) << distance;
        EXPECT_EQ(*drawn.rbegin(), last) << distance;
    }
}

TEST_F(Map, AnEndlessRunFreesWhatHasScrolledAway) {
    playtest::startEndless({1, 2, 3, 1, 2, 3}, 14.08f);
    ASSERT_TRUE(playtest::playOut().cleared);
    const float behind = -Run::mapUtils->offsetX - 3 * 1400;
    // A falling fire is exempt because it drifts more slowly than the map, so its base position
    // does not tell where it is seen.
    for (const Hall* hall : Run::hallVector) EXPECT_TRUE(hall->kind == HallKind::FallingFire || hall->baseX > behind);
    EXPECT_LT(Run::hallVector.size(), 120);
    // Counts the nodes in the scene as well, which catches elements that left their list but not
    // their layer.
    EXPECT_LT(Run::gameLayer->getChildren().size() + Run::fgLayer->getChildren().size(), 200);
    EXPECT_LT(Run::effectVector.size(), 40);
}

TEST_F(Map, AThirdStarHasNoFlagAndAnOwnedStarStaysHidden) {
    SelectMapScene::collectNum[0][1] = true;
    stage(TestMap().ground().tile("obj_award", 10).tile("obj_award", 12).tile("obj_award", 14));
    std::vector<bool> shown;
    for (Collection* star : Run::collectionVector) {
        // Going away and coming back must not bring the owned second star into view.
        star->setAway(true);
        star->setAway(false);
        shown.push_back(star->isVisible());
    }
    EXPECT_EQ(shown, (std::vector{true, false, true}));

    runTo(1100);
    // All three stars have been passed, but the second was owned already and the third has no
    // flag, which leaves one.
    EXPECT_EQ(Run::currentGotStar, 1);
    EXPECT_TRUE(SelectMapScene::collectNum[0][0]);
    // There are two flags a level, so writing a third for level 0 could land on the first flag of
    // level 1.
    EXPECT_FALSE(SelectMapScene::collectNum[1][0]) << "the next level's flag";
}

TEST_F(Map, ABrokenMapIsNamedAndFailsTheRun) {
    namespace fs = std::filesystem;
    const fs::path copy = folder.path / "resources";
    fs::create_directories(copy);
    // Folders are created for real and only files are linked, so replacing a map in the copy
    // leaves the real resources alone. The walk names a folder before its contents, so each link
    // finds its folder in place.
    for (const auto& entry : fs::recursive_directory_iterator(CRYSTAL_RESOURCES)) {
        const fs::path twin = copy / entry.path().lexically_relative(CRYSTAL_RESOURCES);
        entry.is_directory() ? void(fs::create_directory(twin)) : fs::create_symlink(entry, twin);
    }
    files::setResourceFolder(copy);

    const std::pair<std::string, std::string> kCases[] = {
        {"0.tmx", ""},
        {"0.tmx", "<map"},
        {"0.tmx", R"(<map orientation="orthogonal" width="20" height="23" tilewidth="64" tileheight="36"/>)"},
        {"special.tmx", ""},
    };
    for (const auto& [name, text] : kCases) {
        const std::string file = "gameScene/map/" + name;
        // The link has to go before anything is written, because writing through it would
        // overwrite the real map. With an empty text nothing takes its place, and the file is
        // missing.
        fs::remove(copy / file);
        if (!text.empty()) folder.write("resources/" + file, text);
        playtest::startLevel(0);
        EXPECT_EQ(Run::stage, RunStage::RunFailed) << text;
        EXPECT_TRUE(waitFor(RunStage::SceneLeaving));
        EXPECT_THAT(takeFaults(), testing::Contains(testing::HasSubstr(file)));
    }
}

} // namespace
