/*
 * Takes the game from a command line to an exit status. runInWindow reads the options, play builds
 * what the game needs and launches it, and runUntilEnded then pumps events, steps and draws until
 * the director has ended.
 */
#include "shell/desktop/WindowedGame.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "shell/desktop/DesktopGame.h"
#include "shell/desktop/FramePacer.h"
#include "shell/desktop/WindowEvents.h"

#include <CLI/CLI.hpp>

#include <thread>

namespace shell {
namespace {

void runUntilEnded(engine::Window& window, engine::Renderer& renderer) {
    engine::Director& director = engine::Director::get();
    const auto start = FramePacer::Clock::now();
    FramePacer pacer(engine::kFramesPerSecond, start);
    long drawn = 0;

    while (!director.hasEnded()) {
        std::this_thread::sleep_until(pacer.nextStep());
        pumpEvents();
        // Stepping is kept apart from drawing: if two steps are due, both run before a single
        // draw.
        for (int steps = pacer.takeDueSteps(FramePacer::Clock::now()); steps > 0; --steps) director.step();
        // Skips only the drawing. Events are still pumped on each pass, so the one that resumes
        // the game can arrive.
        if (director.isSuspended()) continue;

        renderer.beginFrame(window.getSurfaceSize());
        director.draw(renderer);
        renderer.endFrame();
        window.present();
        ++drawn;
    }
    engine::log("{} frames stepped and {} drawn in {:.2f} s", director.getFrameCount(), drawn,
                std::chrono::duration<double>(FramePacer::Clock::now() - start).count());
}

// The locals are destroyed in reverse order, so the game goes before the renderer and the window
// last, also when an exception leaves this function.
void play(const Options& options, std::unique_ptr<game::Host> host) {
    engine::Window window({.title = "晶灵跑酷 Crystal Runner", .fullscreen = options.fullscreen});
    engine::Renderer renderer;
    const DesktopGame game(options, server::systemClock, std::move(host));
    engine::audio::openDevice();
    game.launch();
    runUntilEnded(window, renderer);
}

} // namespace

int runInWindow(int argc, const char* const* argv, std::unique_ptr<game::Host> host) {
    Options options;
    CLI::App app("Crystal Runner. Arrows are the remote's pad, Enter is OK, Esc is Back and M is Menu.");
    options.addTo(app);
    // The macro returns from this function itself, for a bad command line as for a request for
    // help, so that no window opens then.
    CLI11_PARSE(app, argc, argv);

    try {
        play(options, std::move(host));
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        engine::log("crystal-runner: {}", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace shell
