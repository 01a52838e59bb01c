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
        Engine::GameObject& wall = MakeWall({0, 0.5f, 0.3f}, {4, 2, 0.2f}, c.wallLayer);  // face 0.2 ahead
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
    Steps(12);  // authored as a straight line: a quarter of the way at about a quarter of the life
    EXPECT_NEAR(sphere->CurrentRadius(), 0.5f + 1.5f * 0.24f, 1e-3f);
    Steps(13);
    EXPECT_NEAR(sphere->CurrentRadius(), 1.25f, 1e-3f);
}

TEST_F(DetectorTest, SphereReachesWhatARayBesideItMisses) {
    struct Case {
        std::string shot;
        bool hits;
    };
    for (const Case& c : {Case{"shot_sphere", true}, Case{"shot_linear", false}}) {
        Engine::GameObject& post = MakeWall({0.55f, 0.5f, 1.0f}, {0.2f, 2, 0.2f});  // 0.45 beside the line
        Projectile& shot = Fire(c.shot, *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
        shot.SetLifetime(5.0f);  // the radius stays near its first 0.5 over the approach
        Steps(5);
        EXPECT_EQ(shot.ShouldDespawn(), c.hits) << c.shot;
        Engine::DestroyImmediate(post);
        Steps(1);
    }
}

TEST_F(DetectorTest, BoxSweepsItsHalfExtentsTurnedToTheShot) {
    // 0.9 to the side of the shot's line, face 0.25 ahead: inside the box's
    // half width of 1 and its reach of 0.1 + 0.3, outside a ray's line.
    for (const std::string name : {"shot_box", "shot_linear"}) {
        Engine::GameObject& post = MakeWall({0.9f, 0.5f, 0.35f}, {0.2f, 2, 0.2f});
        Projectile& shot = Fire(name, *hero, {0, name == "shot_box" ? 0.0f : 0.5f, 0}, {0, 0, 1}, 10.0f);
        Steps(1);
        EXPECT_EQ(shot.ShouldDespawn(), name == "shot_box") << name;
        Engine::DestroyImmediate(post);
        Steps(1);
    }
}

TEST_F(DetectorTest, ShotSpawnedJustPastAWallsFaceHitsItAtInit) {
    MakeWall({0, 0.5f, 0.05f}, {2, 2, 0.1f});  // from z 0 to 0.1
    Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0.15f}, {0, 0, 1}, 10.0f);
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
    // Flight time 0.4 s: the shot lands in about its 20th step (stepped arcs sink a little early).
    int steps = 0;
    while (!shot.ShouldDespawn() && steps < 100) {
        EXPECT_GE(object.GetTransform().Position().y, 0.0f) << steps;
        Steps(1);
        ++steps;
    }
    EXPECT_GE(steps, 20);
    EXPECT_LE(steps, 21);
}

}  // namespace
}  // namespace ShotTesting
