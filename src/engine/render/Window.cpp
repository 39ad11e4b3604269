/*
 * Opens the SDL window with its OpenGL ES 2 context and tells the rest of the engine whether that
 * context exists. The constructor starts SDL's video, sets the GL attributes, then creates the
 * window and the context, in that order, since SDL reads the attributes when it creates them.
 * `hasContext` is one flag for the whole process, so the code counts on a single window at a time.
 */
#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

bool hasContext = false;

void request(const SurfaceRequest& surface) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
}

/// With no display SDL quietly falls back to a driver that shows nothing, where a player would wait for ever.
bool fellBackToNoDisplay() {
    // A driver named by hint was asked for, so it does not count as a fallback; that lets the
    // offscreen option through.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

} // namespace

Window::Window(const Options& options) {
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (options.offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody reads the quit event
    // The driver's name is null until video has started, so the fallback is checked only after a
    // successful start.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || fellBackToNoDisplay())
        throw std::runtime_error("There is no display to show the game on.");

    request(options.surface);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              static_cast<int>(kScreenSize.width), static_cast<int>(kScreenSize.height), flags);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        // The message is copied before further SDL calls can replace it. A constructor that throws
        // gets no destructor call, so the window is destroyed by hand.
        const std::string reason = SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        throw std::runtime_error(fmt::format("The game needs OpenGL ES 2, which this display lacks ({}).", reason));
    }
    SDL_GL_SetSwapInterval(0);
    hasContext = true;
}

Window::~Window() {
    // Cleared first, so that textures and shaders released from here on skip their GL calls.
    hasContext = false;
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::getSurfaceSize() const {
    int width = 0;
    int height = 0;
    // On a high-density display this can be larger than the window's own size.
    SDL_GL_GetDrawableSize(window, &width, &height);
    return {width, height};
}

void Window::present() {
    SDL_GL_SwapWindow(window);
}

bool Window::isOpen() {
    return hasContext;
}

} // namespace engine
