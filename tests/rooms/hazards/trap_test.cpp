// Button-armed crush traps: a press fires every trap, the pillar's cycle,
// the hero and an enemy crushed, the button relit only once the slowest trap
// has reopened; a button without traps stays spent; a trap without a button
// says so and never fires; without the hero's health the traps and the saw
// deal the hero nothing.

#include "hazards_fixture.h"

#include "engine/content/instantiate.h"
#include "rooms/hazards/crush_trap.h"
#include "rooms/hazards/saw_hazard.h"
#include "rooms/hazards/trap_button.h"
#include "weapons/colliders/collision_trigger_delegator.h"

namespace HazardsTesting {
namespace {

using Quor::LevelPieces::CrushTrap;
using Quor::LevelPieces::TrapButton;

class TrapTest : public HazardsFixture {
protected:
    static Quor::Combat::CollisionTriggerDelegator& Hitbox(CrushTrap& trap) {
        return *trap.Pillar()->GetTransform().GetChild(0)->GetGameObject().GetComponent<Quor::Combat::CollisionTriggerDelegator>();
    }
    // A crate (a prop with 40 health) standing in for an enemy under the pillar.
    Quor::Combat::Health& Crate() {
        Engine::GameObject* crate = Engine::Instantiate(Engine::Content::LoadTemplate("pieces/crate"));
        crate->GetTransform().SetPosition({-50.0f, 0.0f, -50.0f});
        crate->SetTag("Enemy");
        Step(1);
        return *crate->GetComponent<Quor::Combat::Health>();
    }
};

TEST_F(TrapTest, APressFiresBothTrapsAndTheButtonRelightsOnlyWhenTheSlowerHasReopened) {
    Quor::Levels::Level& room =
        Build({{"trap_button", {5, 2}}, {"crush_trap", {4, 5}}, {"crush_trap_slow", {6, 5}}});
    TrapButton& button = At<TrapButton>(room, {5, 2});
    CrushTrap& fast = At<CrushTrap>(room, {4, 5});
    CrushTrap& slow = At<CrushTrap>(room, {6, 5});
    ASSERT_EQ(button.TrapCount(), 2u);
    EXPECT_EQ(fast.Button(), &button);
    ASSERT_NE(button.ShownMaterial(), nullptr);
    EXPECT_EQ(button.ShownMaterial(), button.ActiveMaterial());
    EXPECT_FALSE(fast.IsActive());
    // Inactive traps hurt no one.
    Hitbox(fast).OnTriggerEnter(HeroCollider());
    EXPECT_TRUE(EnvironmentHits().empty());

    Enter(button, HeroCollider());
    EXPECT_TRUE(fast.IsActive());
    EXPECT_TRUE(slow.IsActive());
    EXPECT_TRUE(button.IsCooldown());
    EXPECT_EQ(button.TrapsToCooldown(), 2);
    EXPECT_EQ(button.ShownMaterial(), button.InactiveMaterial());

    // Crushed: the hero and whatever else with a health of its own.
    Quor::Combat::Health& crate = Crate();
    Hitbox(fast).OnTriggerEnter(HeroCollider());
    Hitbox(slow).OnTriggerEnter(*crate.GetComponent<Engine::Collider>());
    ASSERT_EQ(EnvironmentHits().size(), 1u);
    EXPECT_EQ(EnvironmentHits()[0].damage, 20);
    EXPECT_EQ(crate.CurrentHealth(), 20);

    struct Case {
        double at;  // seconds after the press
        float fastY, slowY;  // the pillars' local y
        bool fastActive, slowActive, spent;
        int waiting;
    };
    const Case cases[] = {
        {0.6, -2.2f, -2.2f, true, true, true, 2},     // both down
        {1.4, -2.2f, -2.2f, true, true, true, 2},     // waiting
        {2.5, -1.1f, -1.47f, true, true, true, 2},    // rising, the slow one slower
        {3.7, 0.0f, -0.51f, false, true, true, 1},    // the fast one is back: still spent
        {4.7, 0.0f, 0.0f, false, false, false, 0},    // both back: lit
    };
    double now = Engine::Time::FixedDeltaTime();
    for (const Case& c : cases) {
        StepFor(c.at - now);
        now = c.at;
        EXPECT_NEAR(fast.Pillar()->GetTransform().LocalPosition().y, c.fastY, 0.1f) << "at " << c.at;
        EXPECT_NEAR(slow.Pillar()->GetTransform().LocalPosition().y, c.slowY, 0.1f) << "at " << c.at;
        EXPECT_EQ(fast.IsActive(), c.fastActive) << "at " << c.at;
        EXPECT_EQ(slow.IsActive(), c.slowActive) << "at " << c.at;
        EXPECT_EQ(button.IsCooldown(), c.spent) << "at " << c.at;
        EXPECT_EQ(button.TrapsToCooldown(), c.waiting) << "at " << c.at;
        if (c.at < 1.0) {
            // A press while spent fires nothing more.
            Enter(button, HeroCollider());
            EXPECT_EQ(button.TrapsToCooldown(), 2);
        }
    }
    EXPECT_EQ(button.ShownMaterial(), button.ActiveMaterial());
    // Lit again, the next press fires both once more.
    Enter(button, HeroCollider());
    EXPECT_TRUE(fast.IsActive());
    EXPECT_TRUE(slow.IsActive());
}

TEST_F(TrapTest, AButtonWithoutTrapsStaysSpentAfterItsFirstPress) {
    Quor::Levels::Level& room = Build({{"trap_button", {5, 2}}});
    TrapButton& button = At<TrapButton>(room, {5, 2});
    Enter(button, HeroCollider());
    EXPECT_TRUE(button.IsCooldown());
    StepFor(10.0);
    EXPECT_TRUE(button.IsCooldown());
    EXPECT_EQ(button.ShownMaterial(), button.InactiveMaterial());
}

TEST_F(TrapTest, ATrapWithoutAButtonSaysSoAndNeverFires) {
    Quor::Levels::Level& room = Build({{"crush_trap", {4, 5}}});
    CrushTrap& trap = At<CrushTrap>(room, {4, 5});
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "No trap button could be found in the level"));
    EXPECT_EQ(trap.Button(), nullptr);
    Hitbox(trap).OnTriggerEnter(HeroCollider());
    StepFor(1.0);
    EXPECT_FALSE(trap.IsActive());
    EXPECT_TRUE(EnvironmentHits().empty());
}

TEST_F(TrapTest, WithoutTheHerosHealthTheTrapsAndTheSawDealTheHeroNothing) {
    // The hero's collider outlives the hero for this check: a stand-in body tagged "Player".
    Quor::GameplayController::Instance()->DestroyPlayer();
    Step(1);
    ASSERT_EQ(Quor::GameplayController::Instance()->Player(), nullptr);
    auto& standIn = Engine::GameObject::Create("StandIn");
    standIn.SetTag("Player");
    Engine::Collider& body = standIn.AddComponent<Engine::BoxCollider>();
    Quor::Levels::Level& room = Build({{"trap_button", {5, 2}}, {"crush_trap", {4, 5}}, {"saw_5x1", {3, 8}}});
    CrushTrap& trap = At<CrushTrap>(room, {4, 5});
    auto& saw = At<Quor::LevelPieces::SawHazard>(room, {3, 8});
    Enter(At<TrapButton>(room, {5, 2}), body);
    ASSERT_TRUE(trap.IsActive());
    Hitbox(trap).OnTriggerEnter(body);
    saw.Saw()->GetComponent<Quor::Combat::CollisionTriggerDelegator>()->OnTriggerEnter(body);
    StepFor(2.0);
    EXPECT_TRUE(saw.ShouldDamagePlayer());
    // The crate under the same pillar is still crushed.
    Quor::Combat::Health& crate = Crate();
    Hitbox(trap).OnTriggerEnter(*crate.GetComponent<Engine::Collider>());
    EXPECT_EQ(crate.CurrentHealth(), 20);
}

}  // namespace
}  // namespace HazardsTesting
