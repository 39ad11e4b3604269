#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An emitter read from a property list. It has no size and emits from its position as soon as it is in the scene.
/// It draws from a random generator of its own, so that particles never change a run.
class ParticleSystem : public Node {
public:
    enum class PositionType {
        Free,     ///< particles stay where they were born on the screen
        Relative, ///< particles move with the emitter's parent
    };

    static constexpr float kEndless = -1;

    explicit ParticleSystem(std::string_view file);
    ~ParticleSystem() override;

    void setPositionType(PositionType type);
    /// Seconds of emission, or `kEndless`.
    void setDuration(float seconds);
    /// Still emitting.
    bool isActive() const;

protected:
    void animate(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;
};

} // namespace engine
