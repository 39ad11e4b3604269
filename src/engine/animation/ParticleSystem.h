#pragma once

#include "engine/animation/Emitter.h"
#include "engine/scene/Node.h"

#include <random>

namespace engine {

/// An emitter read from a property list. It has no size and emits from its position as soon as it is in the scene.
/// It draws from a random generator of its own, so that particles never change a run.
class ParticleSystem : public Node {
public:
    enum class PositionType {
        Free,     ///< particles stay where they were born on the screen
        Relative, ///< particles move with the emitter
    };

    static constexpr float kEndless = -1;

    explicit ParticleSystem(std::string_view file);
    ~ParticleSystem() override;

    void setPositionType(PositionType type);
    /// Seconds of emission, or `kEndless`.
    void setDuration(float seconds);
    /// Still emitting.
    bool isActive() const;
    size_t getParticleCount() const;

protected:
    void animate(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Particle;

    void move(Particle& particle, float seconds) const;
    void emit(float seconds);
    Particle newParticle(Vec2 birthplace);
    float pick(Emitter::Range range);

    Emitter emitter;
    std::vector<Particle> particles;
    std::minstd_rand random;
    float elapsed = 0;
    float owed = 0; ///< particles that are due and not yet sent
};

} // namespace engine
