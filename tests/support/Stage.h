#pragma once

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

/// Steps the director that many frames.
inline void stepFrames(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Director::get().step();
}

/// Makes a new `Root` the running scene, which owns it.
template <class Root = engine::Layer>
Root* startScene() {
    const auto root = engine::make<Root>();
    engine::Director::get().replaceScene(root);
    stepFrames();
    return root;
}
