#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

/// The program's one GL context and renderer, opened on first use.
inline engine::Renderer& renderer() {
    static engine::Window window({.offscreen = true});
    static engine::Renderer instance;
    return instance;
}

/// Draws the running scene and waits until the last pixel is there.
inline void drawFrame() {
    renderer().beginFrame(engine::kScreenSize);
    engine::Director::get().draw(renderer());
    renderer().endFrame();
    glFinish();
}

template <class Work>
double millisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> samples) {
    std::ranges::nth_element(samples, samples.begin() + samples.size() / 2);
    return samples[samples.size() / 2];
}

} // namespace bench
