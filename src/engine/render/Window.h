#pragma once

#include "engine/core/Geometry.h"

#include <string>

struct SDL_Window;

namespace engine {

/// The bits per pixel that the game asks for, as a minimum.
struct SurfaceRequest {
    int red = 5, green = 6, blue = 5, alpha = 0, depth = 8, stencil = 8;
};

/// An SDL window with a current OpenGL ES 2 context. Reading its events is the host's job.
class Window {
public:
    struct Options {
        std::string title;
        bool fullscreen = false;
        bool offscreen = false; ///< no display needed: for tests and screenshots
        SurfaceRequest surface;
    };

    /// Throws `std::runtime_error`, with a sentence for the player, when there is no display or no GLES 2.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In pixels, for `Renderer::beginFrame`.
    Size getSurfaceSize() const;
    /// Shows the frame without waiting for the display: the host keeps the pace.
    void present();

    /// Whether there is a context at all; GL objects die with it.
    static bool isOpen();

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

} // namespace engine
