// The processed hit's splash: walls between the hit point and an enemy
// spare it, the side of the shooter decides who can be splashed, and a
// landing whose fighter is gone only shows.

#include "shot_fixture.h"

#include "combat/combat_damage.h"
#include "engine/physics/collider.h"

namespace ShotTesting {
namespace {

// Adds a player-side hero, placed 20 to the side so that it is far outside the splash radius of
// the shots fired from the origin.
class SplashTest : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        hero = &MakeFighter("Hero", {20, 0, 0}, CombatLayerType::Player);
    }
    // A hero shot from the origin along +z with 100 damage and a splash of 40 within 3.
    Projectile& SplashShot(bool throughWalls) {
        Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
        // Damage and splash are set after Fire has initialized the shot, since Fire passes
        // neither. A test may overwrite them again before the first step.
        shot.SetDamage(100);
        shot.SetSplash(40, 3.0f, 0.0f, throughWalls);
        return shot;
    }
    Combatant* hero = nullptr;
};

TEST_F(SplashTest, AWallBetweenSparesTheEnemyBehindItUnlessSplashGoesThroughWalls) {
    for (const bool throughWalls : {false, true}) {
        // The target's box is 1 deep, so the shot meets it at z 1.5, after about 8 of the 15
        // steps. Open and Sheltered are both within 3 of that point. The wall spans x 1.0 to 1.2
        // and cuts the line to Sheltered, while nothing stands between the hit and Open.
        auto& target = MakeEnemy("Target", {0, 1, 2});
        auto& open = MakeEnemy("Open", {-2, 1, 2});
        auto& sheltered = MakeEnemy("Sheltered", {2.2f, 1, 2});
        Engine::GameObject& wall = MakeWall({1.1f, 1, 2}, {0.2f, 2, 2});
        Steps(1);
        Projectile& shot = SplashShot(throughWalls);
        Steps(15);
        EXPECT_EQ(1000 - HealthOf(target), 100) << throughWalls;  // the direct hit only
        EXPECT_EQ(1000 - HealthOf(open), 40) << throughWalls;
        EXPECT_EQ(1000 - HealthOf(sheltered), throughWalls ? 40 : 0) << throughWalls;
        EXPECT_FALSE(shot.IsInFlight());
        // Removed at once, so that the second pass doesn't find the enemies and the wall of the
        // first one in the same places.
        for (Engine::Component* gone : {static_cast<Engine::Component*>(&target), static_cast<Engine::Component*>(&open),
                                        static_cast<Engine::Component*>(&sheltered)})
            Engine::DestroyImmediate(gone->GetGameObject());
        Engine::DestroyImmediate(wall);
    }
}

TEST_F(SplashTest, AnEnemyShotNeverSplashesEnemies) {
    auto& target = MakeEnemy("Target", {0, 1, 2});
    auto& near = MakeEnemy("Near", {-1.5f, 1, 2});
    Combatant& gunner = MakeFighter("Gunner", {0, 0, -3}, CombatLayerType::Enemy);
    Steps(1);
    Projectile& shot = Fire("shot_linear", gunner, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    shot.SetDamage(100);
    // Near is 1.5 to the side, inside the radius, and splash through walls is on, so nothing but
    // the shooter's side can spare it.
    shot.SetSplash(40, 3.0f, 0.0f, true);
    Steps(15);
    // The mask Fire uses by default includes the Enemy layer, so the direct hit still counts for a
    // shot fired by an enemy.
    EXPECT_EQ(1000 - HealthOf(target), 100);
    EXPECT_EQ(HealthOf(near), 1000);
}

TEST_F(SplashTest, NegativeDamageDealsNoDirectDamageButStillSplashes) {
    auto& target = MakeEnemy("Target", {0, 1, 2});
    auto& near = MakeEnemy("Near", {-1.5f, 1, 2});
    Steps(1);
    Projectile& shot = SplashShot(true);
    // Replaces the 100 that SplashShot has set and leaves the splash of 40 as it is.
    shot.SetDamage(-1);
    Steps(15);
    // Staying at 1000 also shows that the enemy hit directly is left out of the splash; otherwise
    // it would be at 960.
    EXPECT_EQ(HealthOf(target), 1000);
    EXPECT_EQ(1000 - HealthOf(near), 40);
}

TEST_F(SplashTest, ALandingWhoseFighterIsGoneShowsAndDealsNothing) {
    auto& near = MakeEnemy("Near", {4, 1, 0});
    Steps(1);
    // A fighter of its own, since this one is destroyed in mid-flight while the fixture's hero has
    // to stay.
    Combatant& thrower = MakeFighter("Thrower", {0, 0, -3}, CombatLayerType::Player);
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_lob"));
    object.GetTransform().SetPosition({0, 0.5f, 0});
    auto& shot = *object.GetComponent<Projectile>();
    shot.SetTargetInitPosition({4, 0, 0});
    LauncherShotValues values;
    values.range = 10.0f;
    values.speed = 10.0f;
    values.damage = 100;
    // For a launcher shot this is a share of the damage and not an amount: 0.5 × 100 gives the
    // splash of 50 checked below.
    values.splashDamage = 0.5f;
    values.splashRadius = 3.0f;
    values.applySplashThroughWalls = true;
    shot.Initialize(Engine::Ref<Combatant>(thrower), values, ShotMask(), true);
    EXPECT_EQ(shot.SplashDamage(), 50);
    Engine::DestroyImmediate(thrower.GetGameObject());
    // The flight of 4 at speed 10 takes 0.4 s, or 20 steps, so 40 steps take the shot well past
    // its landing.
    Steps(40);
    EXPECT_FALSE(shot.IsInFlight());
    EXPECT_EQ(HealthOf(near), 1000);
}

TEST_F(SplashTest, ALandingSplashesAroundItsAimPoint) {
    // The box starts at z 0.5, beside the aim point, so this enemy takes the splash of 50 and not
    // the 100 of a direct hit. Far's box starts at z 4.5, outside the radius of 3.
    auto& atAim = MakeEnemy("AtAim", {4, 1, 1});
    auto& far = MakeEnemy("Far", {4, 1, 5});
    Steps(1);
    Engine::GameObject& object = Quor::Utils::PoolManager::Instance().LeasePooledObj(Template("shot_lob"));
    object.GetTransform().SetPosition({0, 0.5f, 0});
    auto& shot = *object.GetComponent<Projectile>();
    shot.SetTargetInitPosition({4, 0, 0});
    LauncherShotValues values;
    values.range = 10.0f;
    values.speed = 10.0f;
    values.damage = 100;
    values.splashDamage = 0.5f;
    values.splashRadius = 3.0f;
    values.applySplashThroughWalls = true;
    shot.Initialize(Engine::Ref<Combatant>(*hero), values, ShotMask(), true);
    Steps(40);
    EXPECT_EQ(1000 - HealthOf(atAim), 50);
    EXPECT_EQ(HealthOf(far), 1000);
}

// Destructible pieces in reach take the plain splash damage when they are
// tagged "Wall" and carry a Health; other destructible pieces and pieces out
// of reach take nothing.
TEST_F(SplashTest, TheSplashReachesDestructibleWallPiecesWithAHealth) {
    // Builds a destructible piece with 1000 health. The object is inactive while its parts are
    // added, so that Health wakes with its data already in place.
    auto piece = [this](const std::string& name, glm::vec3 at, const std::string& tag) -> Health& {
        auto& object = MakeWall(at, {0.6f, 1, 0.6f}, Layer::Destructible, tag);
        object.SetName(name);
        object.SetActive(false);
        object.AddComponent<PropHealthProvider>().SetHealthData(Data(1000));
        auto& health = object.AddComponent<Health>();
        object.SetActive(true);
        return health;
    };
    auto& target = MakeEnemy("Target", {0, 1, 2});
    Health& crate = piece("Crate", {-1.5f, 0.5f, 2}, "Wall");
    // Same size and distance from the hit as the crate, on the other side, so the tag is the one
    // thing that can decide between them.
    Health& barrel = piece("Barrel", {1.5f, 0.5f, 2}, "Untagged");
    // Its near face is at z 5.7, more than 4 beyond the hit at 1.5. It does carry the tag and a
    // Health, so distance alone spares it.
    Health& farCrate = piece("FarCrate", {0, 0.5f, 6}, "Wall");
    Steps(1);
    Projectile& shot = SplashShot(false);
    Steps(15);
    EXPECT_FALSE(shot.IsInFlight());
    EXPECT_EQ(1000 - HealthOf(target), 100);
    EXPECT_EQ(1000 - crate.CurrentHealth(), 40);
    EXPECT_EQ(barrel.CurrentHealth(), 1000);
    EXPECT_EQ(farCrate.CurrentHealth(), 1000);
}

}  // namespace
}  // namespace ShotTesting
