/*
 * Bakes an emitter from a few settings and steps it to check how many particles live, when they
 * pause and where they are drawn. Counts follow from the rate at 60 frames a second.
 */
#include "engine/animation/ParticleSystem.h"
#include "support/Bakery.h"
#include "support/ScreenTest.h"

using namespace engine;

namespace {

struct Particles : ScreenTest {
    Bakery bakery;

    ParticleSystem* addEmitter(const std::string& settings) {
        bakery.bakeBundle("<particles out='p.plist' size='8' " + settings +
                          "><rect width='8' height='8' fill='#fff'/></particles>");
        return scene->addChild(make<ParticleSystem>("p.plist"), {.at = {100, 100}});
    }
};

TEST_F(Particles, AreSentAtTheirRateForTheDurationAndDie) {
    // Ten frames give 5 + 10 particles. By frame 35 the half second is over and 5 + 30 would have
    // been sent, but max holds the count at 20.
    ParticleSystem* system = addEmitter("burst='5' rate='60' max='20' duration='.5' life='1'");
    stepFrames(10);
    EXPECT_NEAR(system->getParticleCount(), 15, 1);
    stepFrames(25);
    EXPECT_EQ(system->getParticleCount(), 20);
    EXPECT_FALSE(system->isActive());
    stepFrames(60);
    EXPECT_EQ(system->getParticleCount(), 0);

    system->setDuration(ParticleSystem::kEndless);
    stepFrames(200);
    EXPECT_GT(system->getParticleCount(), 0);
}

TEST_F(Particles, WaitOutsideTheSceneAndPlayOnAfterARemovalWithCleanUp) {
    const Ref<ParticleSystem> system = addEmitter("rate='60' life='9'");
    stepFrames(10);
    // The Ref keeps the system alive here. Its 10 frames outside the scene add nothing, so 10 + 10
    // particles remain.
    system->removeFromParent();
    stepFrames(10);
    scene->addChild(system);
    stepFrames(10);
    EXPECT_NEAR(system->getParticleCount(), 20, 1);
}

TEST_F(Particles, FreeOnesStayBehindAndRelativeOnesFollow) {
    ParticleSystem* system =
        addEmitter("burst='1' life='2' speed='100' startSize='20' startColor='#f00' endColor='#0f0'");
    // After one second of flight the particle is 100 above the emitter and halfway through its
    // life, hence halfway from red to green.
    stepFrames(61);
    system->setPositionX(300);
    draw();
    EXPECT_THAT(at(107, 207), Shows(Color{128, 128, 0}));

    system->setPositionType(ParticleSystem::PositionType::Relative);
    draw();
    EXPECT_THAT(at(100, 200), Shows(kBlack));
    EXPECT_THAT(at(300, 200), Shows(Color{128, 128, 0}));
}

} // namespace
