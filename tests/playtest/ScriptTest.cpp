/*
 * Runs short scripts against a toy scene and checks whether each one passes or what it complains
 * about on the error stream. The toy has something for the scripts to find: a label that is
 * present but not visible, and an answer to each of two keys. A separate test lets the monkey meet
 * a negative balance.
 */
#include "playtest/Script.h"
#include "engine/scene/Build.h"
#include "game/foundation/Fonts.h"
#include "game/foundation/MyScene.h"
#include "game/foundation/net/HttpUtils.h"
#include "playtest/Driver.h"
#include "playtest/Observe.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

#include <sstream>

using namespace game;

namespace {

/// Says "pressed" on OK, and asks for a picture that is not there on Back.
struct Toy : MyScene {
    Toy() {
        // The parent's zero opacity cascades to the label, so it is in the scene but must count as
        // not shown.
        addLabel(addNode(this, {.opacity = 0, .cascade = true}), fonts::arial(20), "faded");
        startInput();
    }
    void onFrame(float) override {
        if (isKeyPressed(RemoteKey::Ok)) addLabel(this, fonts::arial(20), "pressed");
        if (isKeyPressed(RemoteKey::Back)) addSprite(this, "absent.png");
        // Clears the keys once they are read, so that one press is answered once.
        keyReset();
    }
};

TEST(Script, FailsWithTheLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"# fine\nuntil Toy\npress ok\nexpect pressed\nexpect-no faded\nmonkey 0", ""},
        {"wait 1\nuntil MainScene 5", "toy:2: error: until MainScene 5: not on MainScene after 5 frames"},
        {"expect faded", "toy:1: error: expect faded: \"faded\" is not shown"},
        {"\npress back\nwait 1", "toy:2: error: absent.png: missing"},
        {"press-until ok MainScene", "not on MainScene"},
        {"monkey 15000", "found no way out"},
        {"press enter", "no key \"enter\""},
        {"wait soon", "no number of frames"},
        {"dance", "no such command"},
    };
    for (const auto& [script, complaint] : cases) {
        startScene<Toy>();
        std::istringstream lines(script);
        testing::internal::CaptureStderr();
        EXPECT_EQ(playtest::Script(1).run(lines, "toy"), *complaint == '\0') << script;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(complaint));
    }
}

TEST(Monkey, FailsOnADebt) {
    startScene<Toy>();
    HttpUtils::starDiamonds() = -1;
    EXPECT_THROW(playtest::Monkey(1).play(1), playtest::Failure);
}

} // namespace
