/*
 * Tests how scenes share the remote's keys and the frames between them, with a small Screen as the
 * opener and a Panel on top. Keys are held or pressed through the playtest driver, and frames are
 * stepped so that onFrame() can take them. An open overlay stops the opener's frames, which the
 * counters in Screen make visible.
 */
#include "game/foundation/Application.h"
#include "game/foundation/Bridge.h"
#include "game/foundation/HttpConnectingScene.h"
#include "game/foundation/HttpErrorScene.h"
#include "game/foundation/net/HttpUtils.h"
#include "playtest/Driver.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using namespace game;
using namespace playtest;

namespace {

struct Screen : MyScene {
    Screen() { startInput(); }
    void onFrame(float) override {
        ++frames;
        okCount += isKeyPressed(RemoteKey::Ok);
        keyReset();
    }
    int frames = 0;
    int okCount = 0;
};

// The count lives outside the panel, so it can still be read once the panel has closed and gone.
struct Panel : MyScene {
    explicit Panel(int& purchases) : purchases(purchases), frame(addPopUp()) { startInput(); }
    void onFrame(float) override {
        if (isKeyPressed(RemoteKey::Ok)) {
            ++purchases;
            removeTipsBg(frame);
        }
        // Asked in each frame, because the pop-up takes several frames to go after removeTipsBg().
        closeWhenDone(frame);
        keyReset();
    }
    int& purchases;
    Layer* frame;
};

struct SceneBase : testing::Test {
    // The initializer of `screen` runs before this body, so the scene is already started when
    // configure() is called.
    SceneBase() { Application::configure(); }
    Screen* screen = startScene<Screen>();
};

TEST_F(SceneBase, AHeldKeyActsOnceAndAnUnaskedOneStaysHeld) {
    hold(Key::Up);
    hold(Key::Digit7);
    step(3);
    // Up is held, but Right is not, so the pair gives false. The frames asked only for Ok, and
    // their keyReset() has left Up and Digit7 held.
    EXPECT_FALSE(screen->isKeyPressed(RemoteKey::Up | RemoteKey::Right));
    EXPECT_TRUE(screen->isKeyPressed(RemoteKey::Up | RemoteKey::Digit7));
    screen->keyReset();

    hold(Key::Ok);
    step(3);
    EXPECT_EQ(screen->okCount, 1);
    release(Key::Ok);
    press(Key::Ok);
    EXPECT_EQ(screen->okCount, 2);
}

TEST_F(SceneBase, AClosingPanelTakesNoMoreKeysAndWaitsForTheirRelease) {
    int purchases = 0;
    screen->openOverlay(make<Panel>(purchases));
    step(40);
    press(Key::Ok);
    press(Key::Ok);
    hold(Key::Ok);
    // Long enough for the pop-up to go, yet the panel stays while Ok is held.
    step(60);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(screen->frames, 1);

    release(Key::Ok);
    step(3);
    EXPECT_TRUE(screen->getChildren().empty());
    EXPECT_EQ(screen->okCount, 0) << "the closing key must not reach the opener";
    press(Key::Ok);
    EXPECT_EQ(screen->okCount, 1);
}

TEST_F(SceneBase, TheConnectingOverlayHoldsItsOpenerWhileRequestsAreOut) {
    // Set before the overlay opens, which would otherwise find no request out and close.
    HttpUtils::sendNum = 1;
    screen->openOverlay(HttpConnectingScene::create());
    step(10);
    EXPECT_EQ(screen->frames, 1);
    HttpUtils::sendNum = 0;
    step(2);
    EXPECT_EQ(screen->frames, 2);
}

TEST_F(SceneBase, TheErrorScreenQuitsOnAFreshPressAfterItsPopIn) {
    struct : Host {
        std::string call(std::string_view command) override { return commands += command; }
        std::string commands;
    } host;
    Bridge::setHost(&host);

    MyScene::showScene<HttpErrorScene>();
    // Held from before the pop-in ends, so it does not count as a fresh press.
    hold(Key::Right);
    step(30);
    press(Key::Back);
    EXPECT_FALSE(Director::get().hasEnded());
    press(Key::Ok);
    EXPECT_TRUE(Director::get().hasEnded());
    EXPECT_EQ(host.commands, "4,0,");
}

} // namespace
