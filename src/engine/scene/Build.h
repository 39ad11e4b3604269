#pragma once

// What a screen needs to lay itself out, a line a node:
//   auto* icon = addSprite(board, "selectMapScene/task/taskBox.png", {.at = {50, 55}, .scale = 0.35f});
// The parent owns the new node; the pointer returned is good for as long as the node stays in it.

#include "engine/actions/Actions.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace engine {

Node* addNode(Node* parent, const Placement& placement = {});
Layer* addLayer(Node* parent, const Placement& placement = {});
/// Screen-sized; give its opacity in the placement.
ColorLayer* addColorLayer(Node* parent, Color color, const Placement& placement = {});
Sprite* addSprite(Node* parent, std::string_view file, const Placement& placement = {});
Label* addLabel(Node* parent, Ref<Font> font, std::string_view text, const Placement& placement = {});
ParticleSystem* addParticles(Node* parent, std::string_view file, const Placement& placement = {});
ProgressTimer* addProgress(Node* parent, std::string_view file, ProgressTimer::Kind kind,
                           const Placement& placement = {});

} // namespace engine
