// Live hazards and mortar shells are cleared safely while they remove
// themselves; plain objects tick on the physics step.

#include "engine/object/transform.h"
#include "gameplay/gameplay_fixture.h"
#include "gameplay/i_clearable.h"
#include "gameplay/i_fixed_updatable.h"
#include "weapons/mortars/mortar.h"
#include "weapons/projectiles/projectile.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

using ::testing::ElementsAre;

namespace QuorTesting {
namespace {

// Stands in for an environmental hazard: clearing removes it from the set.
class TestHazard : public Engine::Component, public Quor::IClearable {
public:
    // Counted per hazard, so a test can tell a hazard that was skipped (0) from one cleared once
    // (1) or twice (2).
    int clears = 0;
    void Clear() override {
        ++clears;
        // Runs while the controller may still be walking its hazards, so a clear has to cope with
        // the set shrinking under it.
        Quor::GameplayController::Instance()->RemoveHazard(this);
    }
};

// Has no game object, so its ticks come only through its registration with the controller. The
// tickers of a test write to one shared list, which shows both how often and in which order they
// ran.
class Ticker : public Engine::Object, public Quor::IFixedUpdatable {
public:
    // The list is held by reference and must outlive the ticker, so the tests declare it first.
    explicit Ticker(std::vector<int>& order, int id) : order(order), id(id) {}
    void FixedUpdate() override { order.push_back(id); }
    std::vector<int>& order;
    int id;
};

class GameplayLiveSetsTest : public GameplayFixture {
protected:
    // Places a hazard and registers it with the controller by hand, since TestHazard does not
    // register itself. The tests keep only a reference, which is dead once the object is
    // destroyed.
    TestHazard& Hazard(glm::vec3 at) {
        auto& object = Engine::GameObject::Create("Hazard");
        object.GetTransform().SetPosition(at);
        auto& hazard = object.AddComponent<TestHazard>();
        controller->RegisterHazard(&hazard);
        return hazard;
    }
};

// Five hazards leave the set from inside their own Clear. A walk that lost its place would skip
// one (count 0) or visit one again (count 2), so the counts are checked as well as the empty set.
TEST_F(GameplayLiveSetsTest, ClearingAllCallsEachOnceWhileTheyRemoveThemselves) {
    std::vector<TestHazard*> hazards;
    for (int i = 0; i < 5; ++i) hazards.push_back(&Hazard({float(i), 0, 0}));
    controller->RegisterHazard(hazards[0]);  // held once
    EXPECT_EQ(controller->ActiveHazards().Size(), 5u);
    controller->ClearAllHazards();
    EXPECT_TRUE(controller->ActiveHazards().Empty());
    for (TestHazard* hazard : hazards) EXPECT_EQ(hazard->clears, 1);
}

// The radius is closed: a hazard exactly at the given distance is cleared too.
TEST_F(GameplayLiveSetsTest, AreaClearUsesTheClosedRadius) {
    TestHazard& inside = Hazard({1, 0, 1});
    TestHazard& onEdge = Hazard({3, 0, 4});  // distance exactly 5
    // The square root of 9 + 16.81 is about 5.08, just past the radius of 5.
    TestHazard& outside = Hazard({3, 0, 4.1f});
    controller->ClearHazardsInArea({0, 0, 0}, 5.0f);
    EXPECT_EQ(inside.clears, 1);
    EXPECT_EQ(onEdge.clears, 1);
    EXPECT_EQ(outside.clears, 0);
    EXPECT_EQ(controller->ActiveHazards().Size(), 1u);
}

// A shot's side comes from the fighter that fired it, and here the two fighters differ only in the
// Player tag on the hero's object.
TEST_F(GameplayLiveSetsTest, EnemyProjectileClearsSpareTheHerosShotsUnlessAsked) {
    auto& hero = Engine::GameObject::Create("Hero");
    hero.SetTag("Player");
    auto& heroFighter = hero.AddComponent<TestHazard>();  // any component of the firing fighter
    auto& enemyFighter = Engine::GameObject::Create("Enemy").AddComponent<TestHazard>();
    // Initialize alone brings the shot into the controller's live set; nothing here registers it.
    // The position is set first, so the area clear finds the shot where it was placed.
    auto fire = [&](Engine::Component& fighter, glm::vec3 at) -> Quor::Combat::Projectile& {
        auto& object = Engine::GameObject::Create("Shot");
        object.GetTransform().SetPosition(at);
        auto& shot = object.AddComponent<Quor::Combat::Projectile>();
        shot.Initialize(&fighter, 0, true);
        return shot;
    };
    auto& heroShot = fire(heroFighter, {0, 0, 0});
    auto& nearEnemyShot = fire(enemyFighter, {1, 0, 0});
    auto& farEnemyShot = fire(enemyFighter, {9, 0, 0});
    EXPECT_EQ(heroShot.DamageSource(), Quor::Combat::DamageSource::Player);
    EXPECT_EQ(farEnemyShot.DamageSource(), Quor::Combat::DamageSource::Enemy);

    // The hero's shot lies at distance 0, inside the radius, and stays only because the last
    // argument is false. The enemy shot at 1 goes; the one at 9 is out of reach.
    controller->ClearProjectilesInArea({0, 0, 0}, 2.0f, false);
    EXPECT_TRUE(controller->ActiveProjectiles().Contains(&heroShot));
    EXPECT_FALSE(controller->ActiveProjectiles().Contains(&nearEnemyShot));
    EXPECT_FALSE(nearEnemyShot.GetGameObject().ActiveSelf());  // handed back
    // Takes no area, so the enemy shot at 9 goes as well, while the hero's shot is still spared.
    controller->ClearEnemyProjectiles();
    EXPECT_THAT(controller->ActiveProjectiles().Items(), ElementsAre(&heroShot));
    controller->ClearAllProjectiles();
    EXPECT_TRUE(controller->ActiveProjectiles().Empty());
}

// The shell enters the set through Initialize and leaves it when cleared, with its object switched
// off.
TEST_F(GameplayLiveSetsTest, AClearedMortarShellLeavesTheSetAndDoesNotFall) {
    auto& shell = Engine::GameObject::Create("Shell").AddComponent<Quor::Combat::Mortar>();
    shell.GetTransform().SetPosition({0, 100, 0});
    shell.Initialize(nullptr, 2.0f, 10, 50.0f);
    EXPECT_EQ(controller->ActiveMortars().Size(), 1u);
    // Height counts in the distance: the shell is right above the centre, so a distance measured
    // only on the ground would be 0 and would clear it.
    controller->ClearMortarsInArea({0, 0, 0}, 1.0f);  // 100 up: outside
    EXPECT_EQ(controller->ActiveMortars().Size(), 1u);
    controller->ClearAllMortars();
    EXPECT_TRUE(controller->ActiveMortars().Empty());
    EXPECT_FALSE(shell.GetGameObject().ActiveSelf());
}

// Ticks follow the physics step, not the frame: one frame of 0.04 s holds two steps of 0.02 s, and
// both tickers run in a step before the next one starts.
TEST_F(GameplayLiveSetsTest, RegisteredObjectsTickOnEachPhysicsStepInOrder) {
    std::vector<int> order;
    Ticker first(order, 1), second(order, 2);
    controller->RegisterFixedUpdatable(&first);
    controller->RegisterFixedUpdatable(&second);
    Engine::Time::SetFixedDeltaTime(0.02);
    Frames(1, 0.04);  // two physics steps
    EXPECT_THAT(order, ElementsAre(1, 2, 1, 2));
    controller->RemoveFixedUpdatable(&first);
    order.clear();
    Frames(1, 0.02);
    EXPECT_THAT(order, ElementsAre(2));
    // The ticker is a local of this test, so it leaves the controller before it goes out of scope.
    controller->RemoveFixedUpdatable(&second);
}

// Kept across frames, a registered object destroyed without leaving must not
// be followed: a hazard is not cleared, an updatable is not ticked.
TEST_F(GameplayLiveSetsTest, ObjectsDestroyedWhileRegisteredAreSkipped) {
    TestHazard& doomed = Hazard({0, 0, 0});
    TestHazard& kept = Hazard({1, 0, 0});
    // The object dies at once while its hazard is still registered. The reference doomed must not
    // be read after this, so only kept is checked.
    Engine::DestroyImmediate(doomed.GetGameObject());
    controller->ClearAllHazards();
    EXPECT_EQ(kept.clears, 1);

    std::vector<int> order;
    // Kept on the heap so that it can be destroyed in the middle of the test, while still
    // registered.
    auto gone = std::make_unique<Ticker>(order, 1);
    Ticker stays(order, 2);
    controller->RegisterFixedUpdatable(gone.get());
    controller->RegisterFixedUpdatable(&stays);
    gone.reset();
    Frames(1, 0.02);
    EXPECT_THAT(order, ElementsAre(2));
    controller->RemoveFixedUpdatable(&stays);
}

}  // namespace
}  // namespace QuorTesting
