// The emitter's timing: emission for its duration, alive until the last
// particle's lifetime has run out, looping, Stop, and the stop action; the
// band of its shape's radius particles start in.

#include "engine/engine_fixture.h"
#include "engine/fx/particle_system.h"
#include "engine/object/game_object.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

using Engine::ParticleShape;
using Engine::ParticleStopAction;
using Engine::ParticleSystem;

class ParticleSystemTest : public EngineTesting::EngineFixture {
protected:
    // The object stays inactive while it is set up because activation starts the play, which
    // should begin with these values.
    ParticleSystem& Make(float duration, float lifetime, bool looping, ParticleStopAction action) {
        auto& object = Engine::GameObject::Create("Fx");
        object.SetActive(false);
        auto& system = object.AddComponent<ParticleSystem>();
        system.SetDuration(duration);
        system.SetStartLifetime(lifetime);
        system.SetLooping(looping);
        system.SetStopAction(action);
        object.SetActive(true);
        return system;
    }
    // Steps in frames of 10 ms. Adding 0.5 before the cast rounds to the nearest count, so a
    // quotient a hair under 40 still gives 40 frames.
    void Run(double seconds) { Frames(static_cast<int>(seconds / 0.01 + 0.5), 0.01); }
};

TEST_F(ParticleSystemTest, AliveUntilTheLastParticleOfItsEmissionIsGone) {
    // Emission ends at 0.5 and the last particle at 0.75. The checks at 0.4, 0.6 and 0.8 seconds
    // fall into the three phases: emitting, fading, finished.
    ParticleSystem& system = Make(0.5f, 0.25f, false, ParticleStopAction::Callback);
    int stopped = 0;
    // The subscription has to be kept in a variable; a discarded one would end at once and the
    // count would stay 0.
    auto sub = system.Stopped.Subscribe([&](ParticleSystem&) { ++stopped; });
    EXPECT_TRUE(system.IsPlaying());  // plays on activation
    Run(0.4);
    EXPECT_TRUE(system.IsEmitting());
    Run(0.2);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsAlive());
    Run(0.2);
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(stopped, 1);
    Run(1.0);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, LoopingEmitsUntilStoppedThenFadesItsParticles) {
    ParticleSystem& system = Make(0.5f, 0.25f, true, ParticleStopAction::Callback);
    int stopped = 0;
    auto sub = system.Stopped.Subscribe([&](ParticleSystem&) { ++stopped; });
    // Six cycles of 0.5 seconds pass without an end. After Stop the last particle has 0.25 seconds
    // left, so 0.2 is too early for the callback and 0.3 is past it.
    Run(3.0);
    EXPECT_TRUE(system.IsEmitting());
    system.Stop();
    EXPECT_TRUE(system.IsAlive());
    Run(0.2);
    EXPECT_EQ(stopped, 0);
    Run(0.1);
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, StopActionsDisableOrDestroyTheObject) {
    ParticleSystem& disables = Make(0.1f, 0.1f, false, ParticleStopAction::Disable);
    // The reference is a Ref because the object is gone by the time it is checked, and a Ref then
    // tests false where a plain reference would dangle.
    Engine::Ref<Engine::GameObject> destroyed = &Make(0.1f, 0.1f, false, ParticleStopAction::Destroy).GetGameObject();
    Run(0.3);
    EXPECT_FALSE(disables.GetGameObject().ActiveSelf());
    EXPECT_FALSE(destroyed);
}

TEST_F(ParticleSystemTest, ACallbackThatPlaysAgainStartsAFreshPlay) {
    // With a lifetime of 0 a play ends with its emission, after 0.1 seconds. The first ends near
    // 0.1 and the one begun in the callback near 0.2, so the checks at 0.15 and 0.3 see one stop
    // and then two.
    ParticleSystem& system = Make(0.1f, 0.0f, false, ParticleStopAction::Callback);
    int stopped = 0;
    auto sub = system.Stopped.Subscribe([&](ParticleSystem& s) {
        // Replays after the first stop only, or the system would restart without end. The state
        // set by Play must survive the return from this callback.
        if (++stopped == 1) s.Play();
    });
    Run(0.15);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(system.IsPlaying());
    Run(0.15);
    EXPECT_EQ(stopped, 2);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, DeactivatingClearsWithoutTheStopAction) {
    ParticleSystem& system = Make(1.0f, 1.0f, false, ParticleStopAction::Callback);
    int stopped = 0;
    auto sub = system.Stopped.Subscribe([&](ParticleSystem&) { ++stopped; });
    system.GetGameObject().SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
    system.GetGameObject().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    // Activating again starts from time 0 instead of resuming the play that was cut off.
    EXPECT_FLOAT_EQ(system.PlayTime(), 0.0f);
    EXPECT_EQ(stopped, 0);
}

}  // namespace

namespace {

// A ring of radius 8 and thickness 0.25 emits from 6 to 8 only; the whole
// radius (thickness 1) also from well inside; thickness beyond 0..1 is held.
TEST_F(ParticleSystemTest, AShapeEmitsFromTheOuterBandItsThicknessGives) {
    // The nearest distance is 8 times one minus the thickness, with the thickness first held to
    // 0..1. So 0 gives 8 and 1 gives 0, while -3 counts as 0 and 7 as 1.
    struct Case {
        ParticleShape::Kind kind;
        float thickness;
        float nearest;  // least distance allowed
        bool reachesInside;
    };
    const Case cases[] = {
        {ParticleShape::Kind::Cone, 0.25f, 6.0f, false}, {ParticleShape::Kind::Sphere, 0.25f, 6.0f, false},
        {ParticleShape::Kind::Cone, 0.0f, 8.0f, false},  {ParticleShape::Kind::Cone, 1.0f, 0.0f, true},
        {ParticleShape::Kind::Sphere, 1.0f, 0.0f, true}, {ParticleShape::Kind::Cone, -3.0f, 8.0f, false},
        {ParticleShape::Kind::Cone, 7.0f, 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 100 + static_cast<int>(c.thickness * 10));
        ParticleSystem& system = Make(1.0f, 5.0f, false, ParticleStopAction::None);
        // Particles without speed stay where they were emitted, so their distance from the origin
        // is their start distance.
        system.SetStartSpeed(0.0f);
        // Fifty steps of 0.01 seconds at 1000 a second emit about 500 particles. That is below
        // this cap, and none expires within its 5 seconds.
        system.SetMaxParticles(2000);
        system.SetEmissionRateOverTime(1000.0f);
        ParticleShape shape;
        shape.kind = c.kind;
        shape.angle = 0.0f;
        shape.radius = 8.0f;
        shape.radiusThickness = c.thickness;
        system.SetShape(shape);
        // Particles move when something draws them; here the test steps them.
        for (int step = 0; step < 50; ++step) {
            Frames(1, 0.01);
            system.Simulate(0.01f);
        }
        ASSERT_GT(system.Particles().size(), 100u);
        // The nearest starts above any distance the shape allows and the farthest at 0, so the
        // first particle replaces both.
        float nearest = 100.0f, farthest = 0.0f;
        for (const Engine::Particle& particle : system.Particles()) {
            const float distance = glm::length(particle.position);
            nearest = std::min(nearest, distance);
            farthest = std::max(farthest, distance);
        }
        EXPECT_GE(nearest, c.nearest - 1e-3f);
        EXPECT_LE(farthest, 8.0f + 1e-3f);
        // Half the radius marks the inside. This also fails a full-thickness shape that keeps to
        // its rim, which the lower bound of 0 would let pass.
        EXPECT_EQ(nearest < 4.0f, c.reachesInside);
        Engine::Destroy(system.GetGameObject());
    }
}

}  // namespace
