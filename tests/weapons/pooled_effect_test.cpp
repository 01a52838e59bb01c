// One-shot pooled effects go back to their lane once their particles stop;
// a lease of a still playing effect does not restart it.

#include "shot_fixture.h"

#include "engine/content/instantiate.h"
#include "engine/fx/particle_system.h"
#include "presentation/effects/pooled_particle_fx.h"

namespace ShotTesting {
namespace {

// Follows a leased spark from its start until its particles stop and the pool gets it back. The
// tests advance frames of 1/60 s and watch the object's active flag, its play time and the size of
// its lane. They also cover repeated returns, an effect placed without the pool and the warnings
// for unsuitable particle systems.
class PooledEffectTest : public ShotFixture {};

TEST_F(PooledEffectTest, BackInItsLaneOnceItsParticlesStop) {
    Engine::GameObject& spark = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("spark"));
    auto* system = spark.GetComponent<Engine::ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->IsPlaying());
    Frames(44, 1.0 / 60.0);  // 0.73 s: emission (0.5) over, the last particles (0.25) still live
    EXPECT_TRUE(spark.ActiveSelf());
    // 47 frames are 0.78 s, just past the 0.75 s at which the last particles die.
    Frames(3, 1.0 / 60.0);
    EXPECT_FALSE(spark.ActiveSelf());
    EXPECT_FALSE(Logged(Engine::Log::Level::Warning, "Could not find matching pool"));
    Engine::GameObject& again = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("spark"));
    EXPECT_EQ(&again, &spark);
    EXPECT_TRUE(system->IsPlaying());
    // A lease after a proper return plays from the beginning, unlike one that finds the effect
    // still playing.
    EXPECT_FLOAT_EQ(system->PlayTime(), 0.0f);
}

TEST_F(PooledEffectTest, ReturningTwiceOrAfterItWentBackDoesNothing) {
    Engine::GameObject& spark = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("spark"));
    auto* fx = spark.GetComponent<Quor::PooledParticleFx>();
    fx->ReturnPoolableObject();
    fx->ReturnPoolableObject();
    EXPECT_FALSE(spark.ActiveSelf());
    // 1 s outlasts the effect's 0.75 s, so a late return from its particles would show up as a
    // second entry in the lane.
    Frames(60, 1.0 / 60.0);
    EXPECT_EQ(Quor::Utils::PoolManager::Instance().LaneSize(Template("spark")), 1u);
}

TEST_F(PooledEffectTest, ALeaseOfAPlayingEffectDoesNotRestartIt) {
    Engine::GameObject& spark = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("spark"));
    Frames(6, 1.0 / 60.0);
    auto* system = spark.GetComponent<Engine::ParticleSystem>();
    const float played = system->PlayTime();
    ASSERT_GT(played, 0.0f);
    // Called directly to act as a lease while the effect still plays, 0.1 s in.
    spark.GetComponent<Quor::PooledParticleFx>()->InitPoolableObject();
    EXPECT_FLOAT_EQ(system->PlayTime(), played);
}

TEST_F(PooledEffectTest, AnEffectPlacedInTheSceneIsNeverPooled) {
    // Instantiated without the pool, it has no lane to go back to, so it stays active after its
    // particles stop.
    Engine::GameObject& placed = Engine::Instantiate(*Template("spark"));
    Frames(60, 1.0 / 60.0);  // its particles have stopped
    EXPECT_TRUE(placed.ActiveSelf());
    EXPECT_FALSE(placed.GetComponent<Quor::PooledParticleFx>()->IsPooled());
}

TEST_F(PooledEffectTest, ALoopingOrUncalledBackSystemIsReported) {
    // One lease is enough for both warnings, as this template loops and also lacks the callback
    // stop action.
    Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("looping_spark"));
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "This particle effect loops, are you sure it should be pooled"));
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "Particle System stop action should be callback for poolable FX"));
}

}  // namespace
}  // namespace ShotTesting
