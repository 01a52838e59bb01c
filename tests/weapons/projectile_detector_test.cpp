// What the hit detectors see: the ray at combat height, the sphere with its
// radius curve and the floor left out, the box, the ground check, the
// back-cast at Init and the shot's layer mask.

#include "shot_fixture.h"

#include "weapons/projectiles/sphere_projectile_hit_detector.h"

namespace ShotTesting {
namespace {

class DetectorTest : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        hero = &MakeFighter("Hero", {0, 0, -5}, CombatLayerType::Player);
    }
    Combatant* hero = nullptr;
};

TEST_F(DetectorTest, RayCastsAtHeightHalfWhateverTheShotsHeight) {
    // A low wall from height 0 to 1, 0.2 ahead: the shot at height 3 flies over it, its ray does not.
    MakeWall({0, 0.5f, 0.7f}, {4, 1, 1});
    Projectile& shot = Fire("shot_linear", *hero, {0, 3.0f, 0}, {0, 0, 1}, 10.0f);
    Steps(1);
    EXPECT_TRUE(shot.ShouldDespawn());
}

TEST_F(DetectorTest, CastsTouchOnlyTheShotsLayers) {
    struct Case {
        Layer wallLayer;
        bool hits;
    };
    for (const Case c : {Case{Layer::Wall, true}, Case{Layer::Player, false}}) {
        Engine::GameObject& wall = MakeWall({0, 0.5f, 0.6f}, {4, 2, 0.2f}, c.wallLayer);
        Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
        Steps(1);
        EXPECT_EQ(shot.ShouldDespawn(), c.hits) << static_cast<int>(c.wallLayer);
        Engine::DestroyImmediate(wall);
        Steps(1);
    }
}

TEST_F(DetectorTest, SphereIgnoresTheFloor) {
    MakeWall({0, -0.5f, 0}, {20, 1, 20}, Layer::Wall, "Floor");  // top at 0: inside the radius 0.5 sphere at 0.5
    Projectile& shot = Fire("shot_sphere", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    Steps(3);
    EXPECT_TRUE(shot.IsInFlight());
    EXPECT_FALSE(shot.ShouldDespawn());
}

TEST_F(DetectorTest, SphereRadiusFollowsTheCurveOverTheShotsLifetime) {
    // Curve 0.5 → 2 over a lifetime of 1 s.
    Projectile& shot = Fire("shot_sphere", *hero, {0, 0.5f, 0}, {0, 0, 1}, 0.0f);
    auto* sphere = shot.GetComponent<SphereProjectileHitDetector>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->CurrentRadius(), 0.5f);
    Steps(25);
    EXPECT_NEAR(sphere->CurrentRadius(), 1.25f, 1e-3f);
    // An enemy whose side lies 1.4 beside the still shot is reached once the radius passes 1.4.
    auto& enemy = MakeEnemy("Beside", {1.9f, 1.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(HealthOf(enemy), 1000);
    Steps(12);  // radius ≈ 1.64
    EXPECT_TRUE(shot.ShouldDespawn());
}

TEST_F(DetectorTest, BoxSweepsItsHalfExtentsTurnedToTheShot) {
    // 0.8 to the side of the shot's line: inside the box's half width of 1, outside a ray.
    MakeWall({0.8f + 0.1f, 0.5f, 0.6f}, {0.2f, 2, 0.2f});
    Projectile& boxShot = Fire("shot_box", *hero, {0, 0, 0}, {0, 0, 1}, 10.0f);
    Steps(1);
    EXPECT_TRUE(boxShot.ShouldDespawn());
    Steps(1);
    Projectile& rayShot = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    Steps(1);
    EXPECT_FALSE(rayShot.ShouldDespawn());
}

TEST_F(DetectorTest, ShotSpawnedInsideAWallHitsItAtInit) {
    MakeWall({0, 0.5f, 0}, {2, 2, 2});
    Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0.2f}, {0, 0, 1}, 10.0f);
    EXPECT_TRUE(shot.ShouldDespawn());
    Steps(1);
    EXPECT_FALSE(shot.GetGameObject().ActiveSelf());
}

TEST_F(DetectorTest, GroundCheckWaitsUntilTheShotIsBelowZero) {
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_lob"));
    object.GetTransform().SetPosition({0, 0.5f, 0});
    auto& shot = *object.GetComponent<Projectile>();
    shot.SetTargetInitPosition({4, 0, 0});
    LauncherShotValues values;
    values.range = 10.0f;
    values.speed = 10.0f;
    shot.Initialize(Engine::Ref<Combatant>(*hero), values, ShotMask(), true);
    int steps = 0;
    while (object.GetTransform().Position().y >= 0.0f && steps < 100) {
        EXPECT_FALSE(shot.ShouldDespawn()) << steps;
        Steps(1);
        ++steps;
    }
    EXPECT_TRUE(shot.ShouldDespawn());
}

}  // namespace
}  // namespace ShotTesting
