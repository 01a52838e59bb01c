// The emitter's timing: emission for its duration, alive until the last
// particle's lifetime has run out, looping, Stop, and the stop action.

#include "engine/engine_fixture.h"
#include "engine/fx/particle_system.h"
#include "engine/object/game_object.h"

#include <gtest/gtest.h>

namespace {

using Engine::ParticleStopAction;
using Engine::ParticleSystem;

class ParticleSystemTest : public EngineTesting::EngineFixture {
protected:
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
    void Run(double seconds) { Frames(static_cast<int>(seconds / 0.01 + 0.5), 0.01); }
};

TEST_F(ParticleSystemTest, AliveUntilTheLastParticleOfItsEmissionIsGone) {
    ParticleSystem& system = Make(0.5f, 0.25f, false, ParticleStopAction::Callback);
    int stopped = 0;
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
    Engine::Ref<Engine::GameObject> destroyed = &Make(0.1f, 0.1f, false, ParticleStopAction::Destroy).GetGameObject();
    Run(0.3);
    EXPECT_FALSE(disables.GetGameObject().ActiveSelf());
    EXPECT_FALSE(destroyed);
}

TEST_F(ParticleSystemTest, ACallbackThatPlaysAgainStartsAFreshPlay) {
    ParticleSystem& system = Make(0.1f, 0.0f, false, ParticleStopAction::Callback);
    int stopped = 0;
    auto sub = system.Stopped.Subscribe([&](ParticleSystem& s) {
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
    EXPECT_FLOAT_EQ(system.PlayTime(), 0.0f);
    EXPECT_EQ(stopped, 0);
}

}  // namespace
