/*
 * Makes scene nodes and attaches them in a single call. Each function constructs its node with
 * `make`, passes it with the placement to the parent's `addChild` and returns the pointer that
 * this gives back. The parent is used unchecked, so it must not be null. Constructor arguments
 * such as the file, colour or font are passed straight through.
 */
#include "engine/scene/Build.h"

namespace engine {

Node* addNode(Node* parent, const Placement& placement) {
    return parent->addChild(make<Node>(), placement);
}

Layer* addLayer(Node* parent, const Placement& placement) {
    return parent->addChild(make<Layer>(), placement);
}

ColorLayer* addColorLayer(Node* parent, Color color, const Placement& placement) {
    return parent->addChild(make<ColorLayer>(color), placement);
}

Sprite* addSprite(Node* parent, std::string_view file, const Placement& placement) {
    return parent->addChild(make<Sprite>(file), placement);
}

Label* addLabel(Node* parent, Ref<Font> font, std::string_view text, const Placement& placement) {
    return parent->addChild(make<Label>(std::move(font), text), placement);
}

ParticleSystem* addParticles(Node* parent, std::string_view file, const Placement& placement) {
    return parent->addChild(make<ParticleSystem>(file), placement);
}

ProgressTimer* addProgress(Node* parent, std::string_view file, ProgressTimer::Kind kind, const Placement& placement) {
    return parent->addChild(make<ProgressTimer>(file, kind), placement);
}

} // namespace engine
