// Proofs that the endless chunks can be passed, by the first heroine with no training, skill, pet or revive.

#include "game/run/GameScene.h"
#include "game/world/map/MyMap.h"
#include "game/world/player/Player.h"
#include "playtest/autopilot/Autopilot.h"
#include "support/PlayedRun.h"

#include <set>

using namespace game;

namespace {

/// The chunks that are drawn from a distance on, and how often the speed can have risen while she runs through them.
/// It rises with time, not with distance: least often for a player who sprints and transforms whenever she may, most
/// often for one who takes every note, since a bonus stage takes time and covers no distance.
struct Band {
    int fromDistance;
    int firstChunk, lastChunk;
    int fewestRises, mostRises;

    bool holds(int chunk) const { return firstChunk <= chunk && chunk <= lastChunk; }
};

constexpr Band kBands[] = {
    {0, 0, 0, 0, 0},       {100, 1, 3, 0, 1},     {10100, 4, 9, 0, 2},
    {40100, 10, 16, 1, 4}, {70100, 17, 24, 2, 5}, {100100, 23, 27, 3, 5},
};
constexpr const Band& kLastBand = kBands[std::size(kBands) - 1];

float speedAfter(int rises) {
    return rises == 0 ? 7 : GameScene::raisedSpeed(speedAfter(rises - 1));
}

std::set<float> speedsOf(int chunk) {
    std::set<float> speeds;
    for (const Band& band : kBands) {
        if (!band.holds(chunk)) continue;
        for (int rises = band.fewestRises; rises <= band.mostRises; ++rises) speeds.insert(speedAfter(rises));
    }
    return speeds;
}

class EndlessChunk : public PlayedRun, public testing::WithParamInterface<int> {};

TEST_P(EndlessChunk, IsPassedWithoutADeathAtEverySpeedItCanComeAt) {
    for (const float speed : speedsOf(GetParam())) {
        const playtest::RunOutcome outcome = playChunks({GetParam()}, speed);
        EXPECT_TRUE(outcome.cleared && outcome.deaths.empty()) << "at speed " << speed << ": " << outcome;
    }
}

INSTANTIATE_TEST_SUITE_P(All, EndlessChunk, testing::Range(0, kLastBand.lastChunk + 1),
                         [](const auto& info) { return "chunk" + std::to_string(info.param); });

using EndlessRun = PlayedRun;

// It also holds the table above against the game: each chunk must come in its band and at one of its speeds.
TEST_F(EndlessRun, ReachesTheLastBandAndTheTopSpeedWithoutADeath) {
    constexpr int kGoal = 150'000;
    constexpr int kLongestRun = 8 * 60 * 60;
    seed(1);
    playtest::startEndless();
    const MyMap& map = *GameScene::mapUtils;

    float width = map.totalWidth;
    int distance = 0; // of the frame before, which is what a chunk is drawn by
    std::set<std::pair<int, float>> chunksAndSpeeds;
    playtest::autoplay(kLongestRun, [&] {
        if (std::exchange(width, map.totalWidth) < map.totalWidth) {
            const auto isAhead = [&](const Band& band) { return band.fromDistance > distance; };
            const Band& band = *std::prev(std::ranges::find_if(kBands, isAhead));
            EXPECT_TRUE(band.holds(map.levelIndex)) << "chunk " << map.levelIndex << " at " << distance;
        }
        chunksAndSpeeds.emplace(map.levelIndex, GameScene::player->baseSpeed);
        distance = GameScene::runingDistance;
        return distance >= kGoal || GameScene::deathCount > 0;
    });

    EXPECT_GE(distance, kGoal) << "ended in or just before chunk " << map.levelIndex;
    EXPECT_EQ(GameScene::player->baseSpeed, speedAfter(kLastBand.mostRises));
    for (const auto& [chunk, speed] : chunksAndSpeeds)
        EXPECT_THAT(speedsOf(chunk), testing::Contains(speed)) << "chunk " << chunk;
}

} // namespace
