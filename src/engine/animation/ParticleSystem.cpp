/*
 * Simulates and draws particles born around a node. Each `animate` moves the living, removes the
 * expired and then emits, so room just freed can be filled at once and newcomers are first drawn
 * at age 0. Random choices are made at birth; `draw` derives size and colour from the age.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct ParticleSystem::Particle {
    Vec2 birthplace; ///< of the emitter, on the screen
    Vec2 position;   ///< from the emitter
    Vec2 velocity;
    float age = 0, life = 0;
    float radial = 0, tangential = 0;
    float rotation = 0, spin = 0;
    float startSize = 0, endSize = 0;
    Emitter::Shares colorShift{};
};

// A failed load leaves an emitter without a texture. `isActive` is then false, nothing is born,
// and `draw` returns before it touches the texture.
ParticleSystem::ParticleSystem(std::string_view file) : emitter(Emitter::load(file).value_or(Emitter{})) {
    static std::minstd_rand::result_type systemsMade = 0;
    constexpr auto kSeedStride = 7919; // neighbouring seeds would begin alike
    random.seed(++systemsMade * kSeedStride);
    // The burst counts as debt, which the first `animate` pays.
    owed = emitter.burst;
    setAnimated(true);
}

// Defined here because destroying the vector needs the complete `Particle`.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::setPositionType(PositionType type) {
    emitter.isRelative = type == PositionType::Relative;
}

void ParticleSystem::setDuration(float seconds) {
    emitter.duration = seconds;
}

bool ParticleSystem::isActive() const {
    // The comparison includes equality, so a duration of 0 still lets the first step emit its
    // burst.
    return emitter.texture && (emitter.duration < 0 || elapsed <= emitter.duration);
}

size_t ParticleSystem::getParticleCount() const {
    return particles.size();
}

void ParticleSystem::animate(float seconds) {
    for (Particle& particle : particles) move(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (isActive()) emit(seconds);
    elapsed += seconds;
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const float distance = std::hypot(particle.position.x, particle.position.y);
    // A particle exactly on the emitter has no direction, so radial and tangential forces skip it.
    const Vec2 outward = distance > 0 ? particle.position * (1 / distance) : Vec2{};
    const Vec2 sideways{-outward.y, outward.x};
    particle.velocity += (emitter.gravity + outward * particle.radial + sideways * particle.tangential) * seconds;
    // Uses the velocity just updated; swapping the two lines would change the paths.
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::emit(float seconds) {
    // Fractions carry over: a rate of 10 for 0.25 seconds owes 2.5, sends two and keeps 0.5.
    owed += emitter.rate * seconds;
    if (owed < 1) return;
    const Vec2 birthplace = getWorldTransform().apply(Vec2{});
    for (; owed >= 1 && particles.size() < emitter.capacity; --owed) particles.push_back(newParticle(birthplace));
    owed = std::fmod(owed, 1.0f); // what found no room is not made up for later
}

float ParticleSystem::pick(Emitter::Range range) {
    // A middle of 90 with a variance of 20 gives 70 to 110.
    return range.middle + range.variance * std::uniform_real_distribution<float>(-1, 1)(random);
}

ParticleSystem::Particle ParticleSystem::newParticle(Vec2 birthplace) {
    // Picked once, so that cosine and sine describe the same direction.
    const float angle = toRadians(pick(emitter.angle));
    Particle particle{.birthplace = birthplace,
                      .position = {pick({0, emitter.spread.x}), pick({0, emitter.spread.y})},
                      .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(emitter.speed),
                      .life = std::max(pick(emitter.life), 0.01f),
                      .radial = pick(emitter.radial),
                      .tangential = pick(emitter.tangential),
                      .rotation = pick(emitter.rotation),
                      .spin = pick(emitter.spin),
                      .startSize = pick(emitter.startSize)};
    // Reuses the size already picked; a second pick would make the particle grow or shrink.
    particle.endSize = emitter.endSize ? pick(*emitter.endSize) : particle.startSize;
    std::ranges::transform(emitter.colorVariance, particle.colorShift.begin(), [&](float variance) {
        return pick({0, variance});
    });
    return particle;
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    if (particles.empty()) return;
    const Size picture = emitter.texture->getSize();
    const Patch patch{{-picture.centre(), picture}, {Vec2{}, picture}};
    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.life;
        const auto share = [&](size_t i) {
            return std::lerp(emitter.startColor[i], emitter.endColor[i], progress) + particle.colorShift[i];
        };
        // With `fadeIn` at 0.2, progress 0.1 gives half the opacity. A `fadeIn` of 0 does not
        // reach the division.
        const float opacity = share(3) * (progress < emitter.fadeIn ? progress / emitter.fadeIn : 1);
        // A size of 64 for a picture 32 wide gives 2, for both axes. Sizes below zero count as
        // zero, or the picture would flip.
        const float scale = std::max(0.0f, std::lerp(particle.startSize, particle.endSize, progress)) / picture.width;

        Affine origin = state.transform;
        if (!emitter.isRelative) {
            // Only the translation is replaced: free particles ignore the emitter's later moves,
            // but still follow its present rotation and scale.
            origin.tx = particle.birthplace.x;
            origin.ty = particle.birthplace.y;
        }
        renderer.drawPatch({emitter.texture, emitter.blend},
                           {origin * Affine::from(particle.position, particle.rotation, {scale, scale}),
                            modulate(state.color, colorOfShares(share(0), share(1), share(2))),
                            modulate(state.opacity, levelOfShare(opacity))},
                           patch);
    }
}

} // namespace engine
