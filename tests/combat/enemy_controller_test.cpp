// The enemy as the flow and the hero see it: announced once before its first
// frame, reported dead once, listed and unlisted by the gameplay flow, and
// targeted through the combat model's view of it. Built from the dummy
// enemy template.

#include "combat_fixture.h"

#include "gameplay/gameplay_controller.h"
#include "core/gameplay_events.h"
#include "launch/core_content.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/object/interface_ref.h"
#include "enemies/enemy_controller.h"
#include "combat/i_combat_enemy.h"

#include <gtest/gtest.h>

namespace CombatTesting {
namespace {

using Quor::AI::EnemyController;

// Follows an enemy built from a template through spawn, targeting and death. The fixture counts
// the global spawn and death events, while the gameplay controller keeps the list of enemies the
// tests look into. Core content is registered before the template is loaded, and the controller
// exists before the enemy so that it can list it. Spawning is announced and dead objects vanish
// while Frames() runs, whereas a death is reported at once within the hit.
class EnemyControllerTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        spawn = Quor::GameplayEvents::OnEnemySpawn.Subscribe([this](EnemyController*) { ++spawns; });
        death = Quor::GameplayEvents::OnEnemyDeath.Subscribe([this](EnemyController*) { ++deaths; });
    }
    // Runs no frame itself, so a caller can still look at the enemy before its spawn has been
    // announced.
    EnemyController& Dummy() {
        Engine::GameObject* object = Engine::Instantiate(Engine::Content::LoadTemplate("enemies/dummy"));
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<EnemyController>();
    }

    Quor::GameplayController* controller = nullptr;
    int spawns = 0;
    int deaths = 0;
    Engine::Subscription spawn;
    Engine::Subscription death;
};

TEST_F(EnemyControllerTest, SpawnIsAnnouncedOnceBeforeTheFirstFrame) {
    EnemyController& enemy = Dummy();
    // Instantiating alone announces nothing; that happens during the first frame.
    EXPECT_EQ(spawns, 0);
    Frames(1);
    EXPECT_EQ(spawns, 1);
    // Switching the object off and on must not announce it again or list it twice.
    enemy.GetGameObject().SetActive(false);
    enemy.GetGameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(spawns, 1);
    ASSERT_EQ(controller->CombatEnemyCount(), 1u);
    // The list hands out the interface, so the enemy is converted to the same type before the
    // addresses are compared.
    EXPECT_EQ(controller->CombatEnemyAt(0), static_cast<ICombatEnemy*>(&enemy));
}

TEST_F(EnemyControllerTest, DeathIsReportedOnceAndTheEnemyLeavesTheList) {
    EnemyController& enemy = Dummy();
    Frames(1);
    Health& health = *enemy.GetHealth();
    CombatDamage lethal(1000, DamageType::None, DamageSource::Player, DamageModifier::None, 0, 1);
    health.TakeDamage(lethal);
    // No frame has run since the hit: the death event is raised inside TakeDamage().
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(enemy.IsDead());
    health.Dying.Raise(health);  // the finisher path reports the death a second time
    EXPECT_EQ(deaths, 1);
    // The enemy leaves the list at once, while its object still exists until the next frame.
    EXPECT_EQ(controller->CombatEnemyCount(), 0u);
    // Taken as a Ref before the frame that destroys the object, so that its end can be seen safely
    // afterwards.
    Engine::Ref<Engine::GameObject> object = enemy.GetGameObject();
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(EnemyControllerTest, TheHeroTargetsThroughTheCombatViewAndHoldsItAcrossFrames) {
    EnemyController& enemy = Dummy();
    Frames(1);
    Engine::Transform* marker = enemy.GetTransform().Find("TargetIndicator");
    ASSERT_NE(marker, nullptr);
    // The marker starts hidden; being targeted is what shows it.
    EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
    ICombatEnemy* view = controller->CombatEnemyAt(0);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsTargetable());
    // The view and the enemy must lead to the same object and the same health, or the hero would
    // aim at one thing and hit another.
    EXPECT_EQ(&view->EnemyObject(), &enemy.GetGameObject());
    EXPECT_EQ(view->GetHealth(), enemy.GetHealth());
    // Unlike the plain view pointer, this reference notices when the object behind the interface
    // is destroyed, so it can be held from frame to frame.
    auto target = Engine::InterfaceRef<ICombatEnemy>::Of(view);
    target->TargetEnemy(true);
    EXPECT_TRUE(marker->GetGameObject().ActiveSelf());
    EXPECT_TRUE(enemy.IsTargeted());
    target->TargetEnemy(false);
    EXPECT_FALSE(marker->GetGameObject().ActiveSelf());
    Engine::Destroy(enemy.GetGameObject());
    Frames(1);
    EXPECT_EQ(target.Get(), nullptr);  // a destroyed target reads as none
}

TEST_F(EnemyControllerTest, AnEnemyWithoutATargetMarkerIsLoggedAndStillTargetable) {
    auto& object = Engine::GameObject::Create("Bare");
    auto& enemy = object.AddComponent<EnemyController>();
    // Logged as soon as the component is added, before any frame runs.
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Target has not been set on Bare"));
    // The targeted state is kept apart from the marker, so it changes even when there is nothing
    // to show.
    enemy.TargetEnemy(true);
    EXPECT_TRUE(enemy.IsTargeted());
    enemy.SetTargetable(false);
    EXPECT_FALSE(enemy.IsTargetable());
}

}  // namespace
}  // namespace CombatTesting
