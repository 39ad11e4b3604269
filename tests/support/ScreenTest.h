/*
 * Lets tests draw a scene offscreen and compare single pixels, `draw` filling the frame that `at`
 * reads.
 */
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "support/Stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

/// Matches a pixel of about that colour.
MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
    // Each channel may be off by 2, so 128 accepts 126 to 130; alpha is not compared.
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

/// Draws through a real GLES 2 context and reads the pixels back.
struct ScreenTest : testing::Test {
    engine::Window window{{.offscreen = true}};
    engine::Renderer renderer;
    engine::Layer* scene = startScene();
    engine::Image frame;

    // This body runs before the members go, so the window still exists while scene and textures
    // are released.
    ~ScreenTest() override {
        engine::Director::get().shutDown();
        engine::textures::clear();
    }

    void draw() {
        renderer.beginFrame(engine::kScreenSize);
        engine::Director::get().draw(renderer);
        renderer.endFrame();
        frame = renderer.readPixels();
    }
    // Flips the rows: in a frame 720 high, y 0 reads row 719.
    engine::Image::Pixel at(int x, int y) const { return frame.at(x, frame.height - 1 - y); }
};
