/*
 * Puts the player on a small map written in the test, inside an otherwise normal run. `TestMap`
 * builds tile layers and object groups through chained calls. `StagedRun` starts a level, plays it
 * until it is running, then swaps its contents for that map and sets the player on the ground. The
 * helpers then step or autoplay the game until a place or stage is reached. They work on the
 * static state of `GameScene`, so a stage must be set before the positions mean anything.
 */
#pragma once

#include "engine/formats/TileMap.h"
#include "game/run/GameScene.h"
#include "game/world/map/ChunkBuilder.h"
#include "game/world/map/MyMap.h"
#include "game/world/player/Player.h"
#include "playtest/autopilot/Autopilot.h"
#include "support/PlayedRun.h"

/// A small map written in a test. Rows count from the bottom.
struct TestMap : engine::TileMap {
    static constexpr int kGroundRow = 7;
    // The upper edge of row 7: 8 rows of 36 make 288.
    static constexpr float kGroundTop = (kGroundRow + 1) * 36;

    explicit TestMap(int width = 300) : TileMap{.columns = width, .rows = 23, .tileSize = {64, 36}} {}

    // Each call adds a layer of its own, even under a name already used. Both columns are
    // included.
    TestMap& tiles(std::string layer, int firstColumn, int lastColumn, int row) {
        auto& ids = layers.emplace_back(TileLayer{std::move(layer), std::vector<std::uint32_t>(columns * rows)}).tiles;
        // Tiles are stored from the top row down, so row 7 of 23 is stored row 15; at 300 columns
        // its first index is 4500.
        for (int column = firstColumn; column <= lastColumn; ++column) ids[(rows - 1 - row) * columns + column] = 1;
        return *this;
    }
    TestMap& tile(std::string layer, int column, int row = kGroundRow + 1) {
        return tiles(std::move(layer), column, column, row);
    }
    TestMap& ground(int firstColumn, int lastColumn) {
        return tiles("physical_1", firstColumn, lastColumn, kGroundRow);
    }
    TestMap& ground() { return ground(0, columns - 1); }
    TestMap& pit() { return tiles("physical_3", 0, columns - 1, 0); }

    // The group is made on first use; later objects of that name join it.
    TestMap& object(const std::string& group, float x, float y = kGroundTop, int awardType = 0) {
        if (!findGroup(group)) groups.push_back({group});
        std::ranges::find(groups, group, &ObjectGroup::name)
            ->objects.push_back({{x, y}, {{"awardType", std::to_string(awardType)}}});
        return *this;
    }
};

/// A run under way on a `TestMap`, with the player standing on its ground at x 300 and nothing scrolled yet.
class StagedRun : public PlayedRun {
protected:
    using Run = game::GameScene;
    using Key = engine::Key;
    using RunStage = game::RunStage;
    using PlayerStage = game::PlayerStage;

    /// The level gives the mode, the scenery set and the boss.
    static void stage(const TestMap& map, int level = 0) {
        playtest::startLevel(level);
        playTo(RunStage::Running);
        replaceMap(map);
    }

    static void replaceMap(const TestMap& map) {
        // What the level had placed must go before the new map is built, or both would be in play.
        for (auto* list : Run::levelLists()) list->clear();
        Run::mapUtils->offsetX = 0;
        Run::mapUtils->offsetY = Run::mapUtils->offsetYMax;
        Run::mapUtils->totalWidth = map.width();
        game::ChunkBuilder(map, 0, Run::gameLayer).build();
        Run::mapSpeedY = Run::score = 0;
        player().touchDown();
        // The map is drawn `offsetY` higher, so that is added here and taken off again in
        // `height`, which gives 0 at this spot.
        player().setXY(game::kRunningX, TestMap::kGroundTop + Run::mapUtils->offsetY);
        playtest::step();
    }

    static game::Player& player() { return *Run::player; }
    /// Her feet above the test map's ground.
    static float height() { return player().y - Run::mapUtils->offsetY - TestMap::kGroundTop; }
    // Where she is on the map, however far it has scrolled: x 300 with an offset of -500 is 800.
    static float mapX() { return player().x - Run::mapUtils->offsetX; }

    // A failed assertion only leaves this function; the test itself goes on.
    static void runTo(float x) {
        ASSERT_TRUE(playtest::stepUntil([x] { return mapX() >= x; }, 3000));
    }
    static bool waitFor(RunStage stage, int frames = 3000) {
        return playtest::stepUntil([stage] { return Run::stage == stage; }, frames);
    }
    // The autopilot plays here, whereas `waitFor` merely steps frames.
    static bool playTo(RunStage stage, int frames = 20000) {
        playtest::autoplay(frames, [stage] { return Run::stage == stage; });
        return Run::stage == stage;
    }
};
