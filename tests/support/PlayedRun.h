#pragma once

#include "engine/core/Clock.h"
#include "game/home/MainScene.h"
#include "game/home/NameScene.h"
#include "playtest/autopilot/Trial.h"
#include "support/PlayedGame.h"

/// A named player with a fresh profile, ready to be sent into a run without the menus. A test changes the profile
/// through its statics first: `Globe::playerType`, `Pet::isHasPet`, `Player::playerSkillActive` and so on.
///
///     const auto outcome = playLevel(4);
///     EXPECT_TRUE(outcome.cleared) << outcome;
class PlayedRun : public PlayedGame {
protected:
    PlayedRun() {
        launch(4);
        playtest::step(20);
        game::NameScene::userName = "星月 小露";
        game::MainScene::tutorial.fill(false);
    }

    /// Runs take their random numbers from the clock.
    static void seed(int value) {
        engine::setClock([value] { return value; });
    }

    static playtest::RunOutcome playLevel(int levelIndex) {
        playtest::startLevel(levelIndex);
        return playtest::playOut();
    }

    static playtest::RunOutcome playChunks(const std::vector<int>& chunks, float speed = 7) {
        playtest::startEndless(chunks, speed);
        return playtest::playOut();
    }
};
