/*
 * Drives the game frame by frame from a script: it waits for the network, advances the director by
 * one frame, and draws only on demand. The wait can be exchanged, and it comes before each frame
 * played here, since they all go through `step`.
 */
#include "playtest/Driver.h"

#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace playtest {
namespace {

void waitForEveryAnswer() {
    if (!HttpClient::get().waitForTransfers(std::chrono::minutes(5))) throw Failure("a request never ended");
}

std::function<void()> waitForServer = waitForEveryAnswer;

} // namespace

void setWaitForServer(std::function<void()> wait) {
    waitForServer = wait ? std::move(wait) : waitForEveryAnswer;
}

void step(int frames) {
    for (int i = 0; i < frames && !Director::get().hasEnded(); ++i) {
        waitForServer();
        Director::get().step();
    }
}

bool stepUntil(const std::function<bool()>& isDone, int frames) {
    for (int i = 0; !isDone(); ++i) {
        // Comes after `isDone`, so with 3 frames the condition is tried up to four times, the last
        // after the third frame.
        if (i == frames || Director::get().hasEnded()) return false;
        step();
    }
    return true;
}

void hold(Key key) {
    Director::get().keyboard().press(key);
}

void release(Key key) {
    Director::get().keyboard().release(key);
}

void press(Key key) {
    hold(key);
    step();
    release(key);
    step();
}

Renderer& drawFrame() {
    // Opened on first use: most scripts never need GL.
    static Window window({.offscreen = true});
    // Declared after the window, so it is built later and destroyed first.
    static Renderer renderer;

    renderer.beginFrame(kScreenSize);
    Director::get().draw(renderer);
    renderer.endFrame();
    return renderer;
}

void saveScreenshot(const std::string& path) {
    if (!drawFrame().readPixels().savePng(path)) throw Failure("cannot write " + path);
}

} // namespace playtest
