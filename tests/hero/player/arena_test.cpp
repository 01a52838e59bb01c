// The hero in the testbed arena, driven by scripted touches on a manual
// clock: stick movement at MovementSpeed, the per-axis wall casts (stopping,
// sliding, the pit), and stop-to-shoot at the nearest enemy in sight.

#include "hero_fixture.h"

#include "combat/i_combat_enemy.h"
#include "core/layer.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/sphere_collider.h"
#include "weapons/weapon/weapon.h"

#include <cmath>

namespace HeroTesting {
namespace {

constexpr float kOuterWallFaceX = 13.5f;  // the east border's inner face
constexpr float kPitFaceZ = 4.5f;         // the pit strip's near face
// Rays report a hit up to a hundredth short of a box face.
constexpr float kContactSlop = 0.02f;

class ArenaTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        EnterArena();
    }
    float Stop() const { return hero->CapsuleRadius() + hero->CollisionBuffer(); }
    float Step() const { return hero->MovementSpeed() * static_cast<float>(Engine::Time::FixedDeltaTime()); }

    // The live enemy standing on the cell, or nullptr.
    Quor::Combat::ICombatEnemy* EnemyAt(float x, float z) const {
        GameplayController* gameplay = GameplayController::Instance();
        for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i) {
            Quor::Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i);
            if (enemy && std::abs(enemy->CombatPosition().x - x) < 0.5f && std::abs(enemy->CombatPosition().z - z) < 0.5f)
                return enemy;
        }
        return nullptr;
    }
};

TEST_F(ArenaTest, TheHeroAppearsOnTheEntryWithTwoDummiesInTheRoom) {
    EXPECT_NEAR(Body().x, 7.0f, 1e-3f);
    EXPECT_NEAR(Body().z, 2.0f, 1e-3f);
    EXPECT_NEAR(hero->GetTransform().Position().x, 7.0f, 1e-3f);
    EXPECT_NE(EnemyAt(7, 7), nullptr);
    EXPECT_NE(EnemyAt(1, 9), nullptr);
    EXPECT_NE(hero->PrimaryWeaponInstance(), nullptr);
    // No launcher or ultimate equipped: none is copied and nothing activates.
    EXPECT_EQ(hero->GetLauncher(), nullptr);
    EXPECT_EQ(hero->UltimateMaxCharge(), 0);
    EXPECT_FALSE(hero->ActivateUltimate());
}

TEST_F(ArenaTest, AFingerDraggedRightMovesTheHeroAlongXAtMovementSpeed) {
    Drag({100, 0});
    ASSERT_TRUE(hero->IsMoving());
    EXPECT_TRUE(hero->Animation().GetBool("Run"));
    glm::vec3 start = Body();
    RunFor(0.5);
    glm::vec3 moved = Body() - start;
    EXPECT_NEAR(moved.x, hero->MovementSpeed() * 0.5f, Step() * 1.01f);
    EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
    EXPECT_GT(hero->MovementSpeed(), 0.0f);
    // The visual hero follows the body within one step.
    EXPECT_LT(glm::length(hero->GetTransform().Position() - Body()), Step() * 1.5f);
}

TEST_F(ArenaTest, TheHeroStopsWithinOneStepOfTheWallCastLength) {
    Drag({100, 0});
    RunFor(2.0);
    float gap = kOuterWallFaceX - Body().x;
    EXPECT_GE(gap, Stop() - kContactSlop);
    EXPECT_LE(gap, Stop() + Step() + 1e-3f);
    float held = Body().x;
    RunFor(0.5);
    EXPECT_FLOAT_EQ(Body().x, held);
}

TEST_F(ArenaTest, DraggedDiagonallyIntoTheWallTheHeroSlidesAlongIt) {
    Drag({100, 100});
    RunFor(1.5);  // reaches the east border after about 0.85 s
    float x = Body().x;
    float z = Body().z;
    ASSERT_LE(kOuterWallFaceX - x, Stop() + Step());
    RunFor(0.25);
    EXPECT_FLOAT_EQ(Body().x, x);
    // The diagonal step's z share, 1/sqrt(2) of full speed, is kept.
    EXPECT_NEAR(Body().z - z, hero->MovementSpeed() * 0.25f / std::sqrt(2.0f), Step());
}

TEST_F(ArenaTest, TheHeroNeverEntersThePit) {
    hero->SnapPlayer({3.0f, 0.0f, 2.0f});
    Drag({0, 100});
    RunFor(2.0);
    EXPECT_LE(Body().z, kPitFaceZ - Stop() + kContactSlop);
    EXPECT_GE(Body().z, kPitFaceZ - Stop() - Step() - 1e-3f);
}

TEST_F(ArenaTest, StandingTheHeroFiresAtTheNearestEnemyInSightNotTheNearerOneBehindTheWall) {
    Quor::Combat::ICombatEnemy* behindWall = EnemyAt(7, 7);
    Quor::Combat::ICombatEnemy* inSight = EnemyAt(1, 9);
    ASSERT_TRUE(behindWall && inSight);
    int shots = 0;
    auto counting = hero->FiredPrimaryWeapon.Subscribe([&shots] { ++shots; });
    RunFor(0.1);
    ASSERT_LT(behindWall->DistanceToPlayer(), inSight->DistanceToPlayer());
    EXPECT_EQ(hero->Target(), inSight);
    shots = 0;
    RunFor(2.0);
    float perShot = hero->PrimaryWeaponInstance()->TimePerAttack();
    ASSERT_TRUE(std::isfinite(perShot) && perShot > 0.0f);
    EXPECT_NEAR(shots, 2.0f / perShot, 1.0f);
    // The hero turned to its target.
    glm::vec3 towards = glm::normalize(glm::vec3(1, 0, 9) - hero->GetTransform().Position() * glm::vec3(1, 0, 1));
    EXPECT_GT(glm::dot(hero->GetTransform().Forward(), towards), 0.99f);

    // With the one in sight gone, the nearest targetable one is taken and fired at.
    Engine::Destroy(dynamic_cast<Engine::Component*>(inSight)->GetGameObject());
    RunFor(0.1);
    EXPECT_EQ(hero->Target(), behindWall);
    shots = 0;
    RunFor(1.0);
    EXPECT_GT(shots, 0);

    // Moving again stops the fire.
    Drag({-100, 0});
    shots = 0;
    RunFor(1.0);
    EXPECT_EQ(shots, 0);
    EXPECT_FALSE(hero->ShouldAttack());
}

// Trigger volumes hide nothing: a pickup lying on the floor or an enemy's
// attack volume between the hero and the enemy in sight must not send the
// hero to the nearer one behind the wall (a moving hero would flip between
// the two as the volumes swing in and out of the cast).
TEST_F(ArenaTest, TriggerVolumesOnTheCastDoNotHideTheEnemyInSight) {
    Quor::Combat::ICombatEnemy* inSight = EnemyAt(1, 9);
    ASSERT_NE(inSight, nullptr);
    struct Case {
        const char* name;
        Quor::Layer layer;
    };
    for (const Case c : {Case{"pickup", Quor::Layer::Pickups}, Case{"attack volume", Quor::Layer::EnemyCombatEffects}}) {
        Engine::GameObject& volume = Engine::GameObject::Create(c.name);
        volume.SetLayer(static_cast<int>(c.layer));
        auto& sphere = volume.AddComponent<Engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(0.4f);
        sphere.SetCenter({0.0f, 0.5f, 0.0f});
        volume.GetTransform().SetPosition({5.5f, 0.0f, 3.75f});  // a quarter of the way to the enemy in sight
        RunFor(0.1);
        EXPECT_EQ(hero->Target(), inSight) << c.name;
        for (int scan = 0; scan < 3; ++scan) {  // the re-scans of a moving hero
            hero->UpdateScan(true);
            EXPECT_EQ(hero->Target(), inSight) << c.name << ", scan " << scan;
        }
        Engine::Destroy(volume);
        RunFor(0.05);
    }
}

TEST_F(ArenaTest, LiftingTheFingerStopsTheHeroAndItsRun) {
    Drag({100, 0});
    RunFor(0.2);
    Lift();
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_FALSE(hero->Animation().GetBool("Run"));
    glm::vec3 held = Body();
    RunFor(0.5);
    EXPECT_NEAR(glm::length(Body() - held), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace HeroTesting
