// A shot's lease ends once, whichever ways end it: lifetime and Stop in one
// frame, Stop twice, Clear during a trail fade. Each time the shot leaves
// the live set once, goes back to its lane once and is leased again as the
// same object.

#include "shot_fixture.h"

#include "engine/fx/trail_renderer.h"
#include "presentation/effects/default_vfx.h"

#include <glm/geometric.hpp>

namespace ShotTesting {
namespace {

class LifecycleTest : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        hero = &MakeFighter("Hero", {20, 0, 0}, CombatLayerType::Player);
    }
    // The lane holds the one copy, idle, and the next lease hands out that same object.
    void ExpectBackInLaneOnce(Projectile& shot, const std::string& templateName) {
        EXPECT_FALSE(shot.GetGameObject().ActiveSelf());
        EXPECT_TRUE(controller->ActiveProjectiles().Empty());
        EXPECT_EQ(Quor::Utils::PoolManager::Instance().LaneSize(Template(templateName)), 1u);
        EXPECT_FALSE(Logged(Engine::Log::Level::Warning, "Could not find matching pool"));
        Engine::GameObject& again = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template(templateName));
        EXPECT_EQ(&again, &shot.GetGameObject());
        EXPECT_TRUE(shot.IsInFlight());
    }
    Combatant* hero = nullptr;
};

TEST_F(LifecycleTest, LiveWhileFlyingAndGoneOnceItsLifetimeIsPast) {
    Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 1.0f);
    shot.SetLifetime(0.1f);
    EXPECT_TRUE(controller->ActiveProjectiles().Contains(&shot));
    Steps(6);
    ExpectBackInLaneOnce(shot, "shot_linear");
}

TEST_F(LifecycleTest, LifetimeAndStopInOneFrameHandBackOnce) {
    Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 1.0f);
    shot.SetLifetime(0.03f);
    Steps(1);
    shot.Stop();  // the end-of-frame hand-back is pending when the lifetime runs out
    Steps(1);
    ExpectBackInLaneOnce(shot, "shot_linear");
}

TEST_F(LifecycleTest, StopTwiceHandsBackOnce) {
    Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 1.0f);
    shot.Stop();
    shot.Stop();
    EXPECT_TRUE(shot.IsInFlight());  // until the end of the frame
    Steps(1);
    ExpectBackInLaneOnce(shot, "shot_linear");
}

TEST_F(LifecycleTest, TrailFadeRunsOnceThenTheShotGoesBack) {
    Projectile& shot = Fire("shot_trail", *hero, {0, 0.5f, 0}, {0, 0, 1}, 1.0f);
    shot.ReturnPoolableObject();
    EXPECT_TRUE(shot.IsTrailDespawning());
    EXPECT_TRUE(controller->ActiveProjectiles().Empty());
    Steps(3);
    shot.ReturnPoolableObject();  // a second end during the fade does not restart it
    shot.Stop();
    Steps(2);  // 0.1 s of fade in all
    ExpectBackInLaneOnce(shot, "shot_trail");
}

// A trail on the shot's look only draws: the shot goes back at once, and a
// reused shot's trail starts where it is fired again, not where it ended.
TEST_F(LifecycleTest, ALookTrailNeverHoldsTheShotBackNorStreaksOnReuse) {
    Projectile& shot = Fire("shot_look_trail", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    auto* trail = shot.GetGameObject().GetComponentInChildren<Engine::TrailRenderer>(true);
    ASSERT_NE(trail, nullptr);
    Steps(5);
    ASSERT_GT(trail->PointCount(), 1u);
    shot.ReturnPoolableObject();
    EXPECT_FALSE(shot.IsTrailDespawning());
    EXPECT_FALSE(shot.GetGameObject().ActiveSelf());

    const glm::vec3 again{30, 0.5f, 0};
    Projectile& reused = Fire("shot_look_trail", *hero, again, {0, 0, 1}, 10.0f);
    ASSERT_EQ(&reused, &shot);
    Steps(1);
    ASSERT_GT(trail->PointCount(), 0u);
    for (std::size_t i = 0; i < trail->PointCount(); ++i)
        EXPECT_LT(glm::distance(trail->PointPosition(i), again), 0.5f) << "point " << i;
}

TEST_F(LifecycleTest, ClearDuringATrailFadeHandsBackOnceAtOnce) {
    Projectile& shot = Fire("shot_trail", *hero, {0, 0.5f, 0}, {0, 0, 1}, 1.0f);
    shot.ReturnPoolableObject();
    Steps(1);
    shot.Clear();
    EXPECT_FALSE(shot.GetGameObject().ActiveSelf());
    shot.Clear();
    Steps(5);
    ExpectBackInLaneOnce(shot, "shot_trail");
}

TEST_F(LifecycleTest, ClearAllProjectilesShowsTheDefaultClearEffect) {
    auto& defaults = Engine::GameObject::Create("GameController");
    defaults.SetActive(false);
    defaults.AddComponent<Quor::DefaultVfx>();
    defaults.SetActive(true);
    // No clear effect is set on the defaults made in code: nothing is leased, the shots still go.
    Projectile& a = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 1.0f);
    Projectile& b = Fire("shot_linear", *hero, {1, 0.5f, 0}, {0, 0, 1}, 1.0f);
    controller->ClearAllProjectiles();
    EXPECT_TRUE(controller->ActiveProjectiles().Empty());
    EXPECT_FALSE(a.GetGameObject().ActiveSelf());
    EXPECT_FALSE(b.GetGameObject().ActiveSelf());
    // The next volley leases the same two objects.
    Engine::GameObject& first = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_linear"));
    Engine::GameObject& second = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_linear"));
    EXPECT_TRUE((&first == &a.GetGameObject() && &second == &b.GetGameObject()) ||
                (&first == &b.GetGameObject() && &second == &a.GetGameObject()));
}

TEST_F(LifecycleTest, ALeaseStartsClean) {
    auto& enemy = MakeEnemy("Enemy", {0, 1, 2});
    Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    shot.SetDamage(10);
    Steps(20);
    EXPECT_EQ(1000 - HealthOf(enemy), 10);
    ASSERT_FALSE(shot.GetGameObject().ActiveSelf());
    Projectile& again = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    ASSERT_EQ(&again, &shot);
    again.SetDamage(10);
    EXPECT_FALSE(again.ShouldDespawn());
    Steps(20);
    EXPECT_EQ(1000 - HealthOf(enemy), 20);  // the hit set was emptied: the same enemy is hit again
}

TEST_F(LifecycleTest, ASurvivingShotDamagesTheSameEnemyOnce) {
    auto& enemy = MakeEnemy("Thick", {0, 1, 2});
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_linear"));
    object.GetTransform().SetPosition({0, 0.5f, 0});
    auto& shot = *object.GetComponent<Projectile>();
    shot.Initialize(Engine::Ref<Combatant>(*hero), WeaponShotValues{.sourceId = 1, .speed = 2.0f}, ShotMask(),
                    false);
    shot.SetDamage(10);
    Steps(60);  // touches the enemy in many successive steps
    EXPECT_EQ(1000 - HealthOf(enemy), 10);
    EXPECT_TRUE(shot.IsInFlight());
}

}  // namespace
}  // namespace ShotTesting
