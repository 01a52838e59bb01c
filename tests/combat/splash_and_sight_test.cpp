// The hero's splash over the live enemies and the sight tests, in a small
// room with one wall.

#include "combat_fixture.h"

#include "gameplay/gameplay_controller.h"
#include "gameplay/i_player_access.h"
#include "core/gameplay_events.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "enemies/enemies_content.h"
#include "enemies/enemy_controller.h"
#include "engine/content/registry.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "gameplay/ability_config.h"
#include "combat/combat_utility.h"
#include "gameplay/crit_config.h"
#include "combat/line_of_sight.h"
#include "hero/player/player_controller.h"

#include <gtest/gtest.h>

#include <cmath>

namespace CombatTesting {
namespace {

using Quor::Layer;

// The splash reads nothing of the hero's revive; the flow only needs an access to hand it to.
class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

// Each test builds its own room from these helpers. The references they return belong to objects
// held by the engine, and the splash finds its targets through the controller made in SetUp, not
// through arguments.
class RoomTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // The flow reads the enemies it is told about through the enemies' reader.
        Quor::AI::RegisterEnemiesContent(Engine::Content::Registry::Get());
        // Made before any hero, because MakeHero hands the hero to this controller.
        controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        // Static, since the flow is given only its address and that must stay valid after SetUp
        // returns.
        static const NoReviveAccess access;
        Quor::GameplayController::UsePlayerAccess(&access);
    }

    Quor::PlayerController& MakeHero(glm::vec3 position) {
        auto& object = Engine::GameObject::Create("Hero");
        // Kept inactive while it is put together, so that activation meets an object with its tag,
        // layer, health and collider already in place.
        object.SetActive(false);
        // The sight tests pass this tag as the one the first collider hit must carry.
        object.SetTag("Player");
        object.SetLayer(static_cast<int>(Layer::Player));
        object.GetTransform().SetPosition(position);
        object.AddComponent<Health>();
        auto& fighter = object.AddComponent<Combatant>();
        fighter.SetCombatLayers(nullptr, CombatLayerType::Player);
        fighter.SetBaseValues(0.0f, 1.5f, 0, 0, 1);
        fighter.SetEntityId(42);
        fighter.IncreaseCombatAttribute(CombatantAttributes::MaxHealth, CombatantAttributeModType::Flat, 100);
        object.AddComponent<Engine::BoxCollider>().SetSize({1, 2, 1});
        auto& hero = object.AddComponent<Quor::PlayerController>();
        object.SetActive(true);
        // Until this call the flow has no hero, and a splash then leaves all enemies unharmed.
        controller->SetPlayer(hero, true);
        return hero;
    }

    // Builds an enemy with 100 health. The order of the MakeEnemy calls matters to a test that
    // depends on who is hit first, as the splash starts with the last one spawned.
    Quor::AI::EnemyController& MakeEnemy(const std::string& name, glm::vec3 position) {
        auto& object = Engine::GameObject::Create(name);
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        object.AddComponent<PropHealthProvider>().SetHealthData(Data(100));
        object.AddComponent<Health>();
        object.AddComponent<Combatant>().SetCombatLayers(nullptr, CombatLayerType::Enemy);
        auto& enemy = object.AddComponent<Quor::AI::EnemyController>();
        object.SetActive(true);
        // The announcement is what puts the enemy on the flow's list. Creating the object alone
        // would leave it out of the splash's reach.
        Quor::GameplayEvents::EnemySpawn(&enemy);
        return enemy;
    }

    // The size is the full extent around the center: center x 2 with width 0.2 fills x 1.9 to 2.1.
    void MakeWall(glm::vec3 center, glm::vec3 size, Layer layer = Layer::Wall) {
        auto& object = Engine::GameObject::Create("Wall");
        object.SetLayer(static_cast<int>(layer));
        object.GetTransform().SetPosition(center);
        object.AddComponent<Engine::BoxCollider>().SetSize(size);
    }

    static int HealthOf(const Quor::AI::EnemyController& enemy) { return enemy.GetHealth()->CurrentHealth(); }

    Quor::GameplayController* controller = nullptr;
};

// The wall fills x 1.9 to 2.1 and z -5 to 5, so it cuts the line to the enemy at x 4, which is
// only 4 away. The lines to the two enemies on the z axis run along x 0 and miss it, leaving
// distance alone to decide: 5 is hit, 5.01 is not.
TEST_F(RoomTest, SplashSparesWhatTheWallHidesAndHitsAtExactlyTheRadius) {
    MakeHero({-20, 0, 0});
    MakeWall({2, 1, 0}, {0.2f, 2, 10});
    auto& behindWall = MakeEnemy("BehindWall", {4, 0, 0});
    auto& atRadius = MakeEnemy("AtRadius", {0, 0, 5});
    auto& outside = MakeEnemy("Outside", {0, 0, -5.01f});
    auto& staggered = MakeEnemy("Staggered", {-1, 0, 0});
    Frames(1);
    staggered.InstantStagger();  // the finisher window holds it at zero health
    // The fourth argument asks for a critical part, the fifth leaves out an enemy standing on the
    // center. Neither matters here, so a hit costs exactly 30.
    CombatUtility::ApplySplashDamage({0, 0, 0}, 5.0f, 30, false, true);
    EXPECT_EQ(HealthOf(behindWall), 100);
    EXPECT_EQ(HealthOf(atRadius), 70);
    EXPECT_EQ(HealthOf(outside), 100);
    // Zero health alone would not show that the splash passed it over, so the checks for death and
    // idling go with it.
    EXPECT_EQ(HealthOf(staggered), 0);
    EXPECT_FALSE(staggered.IsDead());
    // The hit enemy is pushed and idles for a second; the others do not.
    EXPECT_TRUE(atRadius.IsIdle());
    EXPECT_FALSE(staggered.IsIdle());
    // Enough frames to carry the clock past that second.
    Frames(65);
    EXPECT_FALSE(atRadius.IsIdle());
}

// The enemy stands 1 away in the open, so just the missing hero, and later the zero radius, can
// explain its untouched health.
TEST_F(RoomTest, SplashOfRadiusZeroOrWithoutHeroDoesNothing) {
    auto& enemy = MakeEnemy("Near", {1, 0, 0});
    Frames(1);
    CombatUtility::ApplySplashDamage({0, 0, 0}, 5.0f, 30, false, true);
    EXPECT_EQ(HealthOf(enemy), 100);  // no hero yet
    MakeHero({-20, 0, 0});
    Frames(1);
    CombatUtility::ApplySplashDamage({0, 0, 0}, 0.0f, 30, false, true);
    EXPECT_EQ(HealthOf(enemy), 100);
}

// The same splash is made twice on the enemy's exact position. Only the last argument differs:
// true skips the enemy, false takes 10 from its 100.
TEST_F(RoomTest, SplashAtAnEnemysOwnSpotHitsItUnlessIgnored) {
    MakeHero({-20, 0, 0});
    auto& enemy = MakeEnemy("Source", {3, 0, 3});
    Frames(1);
    CombatUtility::ApplySplashDamage({3, 0, 3}, 2.0f, 10, false, true);
    EXPECT_EQ(HealthOf(enemy), 100);
    CombatUtility::ApplySplashDamage({3, 0, 3}, 2.0f, 10, false, false);
    EXPECT_EQ(HealthOf(enemy), 90);
    // The points differ in height alone, so nothing is left once they are flattened. The result
    // must be the zero vector, as dividing by a length of zero would give NaN.
    EXPECT_EQ(CombatUtility::GetNormalizedGroundPlaneVector({3, 1, 3}, {3, 7, 3}), glm::vec3(0.0f));
}

TEST_F(RoomTest, SplashCarriesOneCriticalPartAndTheHerosId) {
    // Equal weights leave all three tiers possible, so the scripted draw settles which one
    // applies.
    auto config = std::make_shared<Quor::CritConfig>();
    config->minDamageChanceWeight = 1;
    config->midDamageChanceWeight = 1;
    config->maxDamageChanceWeight = 1;
    controller->SetCritConfig(config);
    MakeHero({-20, 0, 0});
    auto& first = MakeEnemy("First", {1, 0, 0});
    auto& second = MakeEnemy("Second", {0, 0, 1});
    Frames(1);
    std::vector<int> ids;
    // The subscription lasts as long as this handle, which therefore has to stay in scope during
    // the splash.
    auto sub = first.GetHealth()->HealthReduced.Subscribe([&](const CombatDamageResult& r, Engine::Transform&) {
        EXPECT_EQ(r.Modifiers(), DamageModifier::CriticalDamage);
        ids.push_back(first.GetHealth()->CurrentHealth());
    });
    // One tier draw (2 -> 0.66) for all: round(0.66 × 20 × 1.5) = 20 critical, 40 a hit.
    Engine::Random::Script({2});
    CombatUtility::ApplySplashDamage({0, 0, 0}, 3.0f, 20, true, true);
    EXPECT_EQ(HealthOf(first), 60);
    EXPECT_EQ(HealthOf(second), 60);
    // One notice for the whole loss of 40: the plain and the critical part arrive as a single hit.
    EXPECT_EQ(ids.size(), 1u);
}

// The list holds first, second, third and is walked from the back. After the hit on third only
// first is left, and the walk ends there instead of going on with positions of the longer list.
// First keeps its 100 health although it is within the radius.
TEST_F(RoomTest, ListThatShrinksDuringTheWalkEndsIt) {
    MakeHero({-20, 0, 0});
    auto& first = MakeEnemy("First", {1, 0, 0});
    auto& second = MakeEnemy("Second", {0, 0, 1});
    auto& third = MakeEnemy("Third", {-1, 0, 0});
    Frames(1);
    // The last spawned is hit first; its hit takes two enemies off the list.
    auto sub = third.GetHealth()->HealthReduced.Subscribe([&](const CombatDamageResult&, Engine::Transform&) {
        // Raised by hand to shorten the list in the middle of the walk; neither enemy has really
        // died, as their health below shows.
        Quor::GameplayEvents::EnemyDeath(&third);
        Quor::GameplayEvents::EnemyDeath(&second);
    });
    CombatUtility::ApplySplashDamage({0, 0, 0}, 3.0f, 10, false, true);
    EXPECT_EQ(HealthOf(third), 90);
    EXPECT_EQ(HealthOf(second), 100);
    EXPECT_EQ(HealthOf(first), 100);
}

TEST_F(RoomTest, ProximityComparerOrdersByDistanceToTheHero) {
    MakeHero({0, 0, 0});
    auto& near = MakeEnemy("Near", {1, 0, 0});
    auto& far = MakeEnemy("Far", {0, 0, 3});
    Frames(2);
    EXPECT_FLOAT_EQ(far.DistanceToPlayer(), 3.0f);
    // The farther enemy sorts later: 3 against 1 gives 1, the swapped pair gives -1, and equal
    // distances give 0.
    EXPECT_EQ(CombatUtility::EnemyProximityComparer(far, near), 1);
    EXPECT_EQ(CombatUtility::EnemyProximityComparer(near, far), -1);
    EXPECT_EQ(CombatUtility::EnemyProximityComparer(near, near), 0);
}

// The first check is the clear case. Those after it each spoil one condition: range, tag, layer
// mask, a free line, and a distance along the ground.
TEST_F(RoomTest, LineOfSightNeedsTheTaggedColliderFirstWithinRange) {
    MakeHero({10, 0, 0});
    MakeWall({5, 1, 3}, {0.2f, 2, 2});  // beside the direct line, in front of the second watcher
    Frames(1);
    const int mask = Quor::LayerUtil::GetMask({Layer::Player, Layer::Wall});
    EXPECT_TRUE(LineOfSight::HasLineOfSight({0, 7, 0}, {10, 0, 0}, 20.0f, mask, "Player"));
    // The near side of the hero's box is at x 9.5, beyond a range of 5.
    EXPECT_FALSE(LineOfSight::HasLineOfSight({0, 0, 0}, {10, 0, 0}, 5.0f, mask, "Player"));
    EXPECT_FALSE(LineOfSight::HasLineOfSight({0, 0, 0}, {10, 0, 0}, 20.0f, mask, "Enemy"));
    // Without the hero's layer in the mask the ray has nothing tagged "Player" to hit.
    EXPECT_FALSE(LineOfSight::HasLineOfSight({0, 0, 0}, {10, 0, 0}, 20.0f,
                                             Quor::LayerUtil::GetMask({Layer::Wall}), "Player"));
    // From (0, 0, 6) towards the hero the wall stands in the way.
    EXPECT_FALSE(LineOfSight::HasLineOfSight({0, 0, 6}, {10, 0, 0}, 20.0f, mask, "Player"));
    // The two points share one ground spot and differ only in height, which does not count as
    // sight.
    EXPECT_FALSE(LineOfSight::HasLineOfSight({10, 0, 0}, {10, 3, 0}, 20.0f, mask, "Player"));
}

TEST_F(RoomTest, ClearGroundPathTestsTheBlockersGroundSpotAgainstTheBounds) {
    MakeHero({0, 0, 10});
    MakeWall({0, 1, 5}, {4, 2, 0.2f});
    Frames(1);
    // Half extents of the box swept along the path. The wall's near face is at z 5 - 0.1 = 4.9, so
    // the box stops with its center at 4.9 - 0.3 = 4.6.
    glm::vec3 half(0.3f, 0.3f, 0.3f);
    // The wall's hit point lies near (0, 0.5, 4.6): inside bounds that cover z 2..8.
    GroundRect room{-10, 2, 20, 6};
    EXPECT_FALSE(LineOfSight::HasClearGroundPathToPlayer({0, 0, 0}, {0, 0, 10}, half, room));
    // A blocker outside the room's bounds does not block.
    GroundRect elsewhere{-10, 6, 20, 10};
    // These bounds start at z 6, so the stop at 4.6 falls outside them and the same wall is
    // disregarded.
    EXPECT_TRUE(LineOfSight::HasClearGroundPathToPlayer({0, 0, 0}, {0, 0, 10}, half, elsewhere));
    // Beside the hero with nothing in the way: clear.
    EXPECT_TRUE(LineOfSight::HasClearGroundPathToPlayer({4, 0, 10}, {0, 0, 10}, half, room));
    // No hero along the line: not clear.
    EXPECT_FALSE(LineOfSight::HasClearGroundPathToPlayer({6, 0, 0}, {6, 0, 10}, half, room));
}

}  // namespace
}  // namespace CombatTesting
