#pragma once

#include "engine/scene/Key.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace engine {
class Renderer;
}

namespace playtest {

/// A command that could not be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Playing the game as a player's hands would, on simulated time.

/// Steps that many frames. Time stands still while a request is in flight, so its answer is there by the next frame.
void step(int frames = 1);
/// Has `step` call this before each frame in place of that waiting, to play on a slow line; none restores it.
void setWaitForServer(std::function<void()> wait);
/// Steps until `isDone`; false if that takes more than `frames`, or the game ends first.
bool stepUntil(const std::function<bool()>& isDone, int frames);

void hold(engine::Key key);
void release(engine::Key key);
/// One frame down, one frame up.
void press(engine::Key key);

/// Draws the present frame with no display, and returns the renderer that holds the picture.
engine::Renderer& drawFrame();
/// Draws it into a PNG file.
void saveScreenshot(const std::string& path);

} // namespace playtest
