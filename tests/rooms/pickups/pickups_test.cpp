// Pickups: the heal and armor amounts with the toucher's boosts, the flight
// that starts inside the radius only, a health pickup waiting for a hurt
// hero, every effect running on a plain trigger, a callback that brings the
// touch back, the power-up's timed ability; and the loot dropper's one drop.

#include "hero/player/hero_fixture.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/prop_health_provider.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "rooms/pickups/armor_pickup.h"
#include "rooms/pickups/health_pickup.h"
#include "rooms/pickups/health_pickup_trigger.h"
#include "rooms/pickups/loot_dropper.h"
#include "rooms/pickups/pickup_trigger.h"
#include "rooms/pickups/powerup_pickup.h"
#include "server/data/resource_models.h"

#include <glm/geometric.hpp>

namespace PickupsTesting {
namespace {

using namespace Quor::Pickups;
using Quor::Combat::CombatAbilityType;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Combat::Health;

// Effects on plain fighters: no run needed.
class PickupEffectTest : public EngineTesting::EngineFixture {
protected:
    // A hurt fighter of 200 health (100 left) with a collider, and the boost given.
    Engine::Collider& Toucher(CombatantAttributes boost, float amount, bool withCombatant = true) {
        auto& object = Engine::GameObject::Create("Toucher");
        // Kept inactive while it is put together, so that the components start on SetActive(true)
        // with the health data, the layer and the boosts already in place.
        object.SetActive(false);
        Quor::Combat::HealthData data;
        data.maxHealth = 200;
        data.maxArmor = 100;
        object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
        object.AddComponent<Health>();
        if (withCombatant) {
            auto& fighter = object.AddComponent<Quor::Combat::Combatant>();
            fighter.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
            // These flat values match the 200 and 100 of the health data, so a fighter with
            // attributes and one without have the same maximum, and 0.1 of it is 20 for both.
            fighter.IncreaseCombatAttribute(CombatantAttributes::MaxHealth, CombatantAttributeModType::Flat, 200.0f);
            fighter.IncreaseCombatAttribute(CombatantAttributes::MaxArmor, CombatantAttributeModType::Flat, 100.0f);
            fighter.IncreaseCombatAttribute(boost, CombatantAttributeModType::Flat, amount);
        }
        auto& collider = object.AddComponent<Engine::BoxCollider>();
        object.SetActive(true);
        Frames(2);
        // Leaves 100 health missing, so the largest heal in the cases, 30, is not cut off at the
        // maximum.
        object.GetComponent<Health>()->TakeDamage(100, Quor::Combat::DamageSource::Enemy);
        return collider;
    }
};

// Runs each effect directly on a fresh fighter, without a trigger, and compares the gain with the
// boost worked in by hand. Healing takes its boost as a percentage: 0.1 of 200 is 20, and 50 %
// more makes 30. Armor takes its boost as a flat number added to the amount.
TEST_F(PickupEffectTest, HealAndArmorFollowTheTouchersBoosts) {
    struct Case {
        const char* name;
        bool armor;  // else a health pickup of the default 0.1
        float boost;
        bool withCombatant;
        int healthGain, armorGain;
    };
    // The armor rows fix the order of rounding: the boost is rounded on its own before it is
    // added. 2.5 becomes 3 and gives 13; -2.5 becomes -3 and gives 7, whereas rounding the sum 7.5
    // away from zero would give 8. In the rows without a fighter the boost is listed but never
    // applied, so the plain amount is expected.
    const Case cases[] = {
        {"heal 0.1 of 200 with 50 % boost", false, 50.0f, true, 30, 0},
        {"heal without boost", false, 0.0f, true, 20, 0},
        {"heal without a fighter", false, 50.0f, false, 20, 0},
        {"armor 10 with boost 2.5", true, 2.5f, true, 0, 13},
        {"armor 10 with boost -2.5 rounds away from zero", true, -2.5f, true, 0, 7},
        {"armor 10 without a fighter", true, 2.5f, false, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Collider& toucher = Toucher(c.armor ? CombatantAttributes::ArmorGainBoost : CombatantAttributes::HealingBoostPercent,
                                            c.boost, c.withCombatant);
        Health& health = *toucher.GetGameObject().GetComponent<Health>();
        // Gains are measured as differences, so the cases do not depend on the health and armor
        // the fighter starts with.
        const int healthBefore = health.CurrentHealth(), armorBefore = health.CurrentArmor();
        auto& pickup = Engine::GameObject::Create("Pickup");
        bool used = false;
        if (c.armor) {
            auto& effect = pickup.AddComponent<ArmorPickup>();
            effect.SetArmorAmount(10);
            used = effect.ApplyEffect(toucher);
        } else {
            used = pickup.AddComponent<HealthPickup>().ApplyEffect(toucher);
        }
        EXPECT_TRUE(used);
        EXPECT_EQ(health.CurrentHealth() - healthBefore, c.healthGain);
        EXPECT_EQ(health.CurrentArmor() - armorBefore, c.armorGain);
    }
    // Without a Health there is nothing to heal or arm.
    auto& bare = Engine::GameObject::Create("Bare");
    // A collider alone is a valid argument: the effects answer false instead of failing, which
    // tells the caller that nothing was used.
    Engine::Collider& bareCollider = bare.AddComponent<Engine::BoxCollider>();
    auto& pickup = Engine::GameObject::Create("Pickup");
    EXPECT_FALSE(pickup.AddComponent<HealthPickup>().ApplyEffect(bareCollider));
    EXPECT_FALSE(pickup.AddComponent<ArmorPickup>().ApplyEffect(bareCollider));
}

// Triggers, flight and the power-up with the arena's hero.
class PickupTriggerTest : public HeroTesting::ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        EnterArena();
    }
    Engine::Collider& HeroCollider() { return *hero->GetComponent<Engine::Collider>(); }
    Health& HeroHealth() { return *hero->GetHealth(); }
    // A pickup made in code at the position, with the trigger kind and a
    // health and an armor (10) effect.
    template <class Trigger>
    Engine::GameObject& HealAndArmor(glm::vec3 position) {
        auto& object = Engine::GameObject::Create("Pickup");
        object.GetTransform().SetPosition(position);
        object.AddComponent<Engine::SphereCollider>().SetIsTrigger(true);
        object.AddComponent<Trigger>();
        object.AddComponent<HealthPickup>();
        // The armor shows whether the effects ran at all: on a hero at full health the heal leaves
        // no trace, but these 10 points do.
        object.AddComponent<ArmorPickup>().SetArmorAmount(10);
        return object;
    }
    // A spot 3 away from the hero along x, clear of the arena's walls.
    glm::vec3 Aside() const { return hero->GetTransform().Position() + glm::vec3(3.0f, 0.0f, 0.0f); }
};

// Pins the radius of 1.5 as exclusive: at 1.49 the pickup sets off, at exactly 1.5 it stays where
// it is. The template's own trigger and effect are used, so the authored values are tested
// together with the code.
TEST_F(PickupTriggerTest, TheFlightStartsJustInsideTheRadiusAndTheTouchCollectsIt) {
    struct Case {
        float distance;
        bool flies;
    };
    for (const Case& c : {Case{1.49f, true}, Case{1.5f, false}}) {
        SCOPED_TRACE(c.distance);
        const glm::vec3 heroAt = hero->GetTransform().Position();
        Engine::GameObject* pickup = Engine::Instantiate(Engine::Content::LoadTemplate("templates/pickups/armor_pickup"));
        pickup->GetTransform().SetPosition(heroAt + glm::vec3(c.distance, 0.0f, 0.0f));
        const int armorBefore = HeroHealth().CurrentArmor();
        // One short frame is enough to start the flight but not to finish it, so the flag can be
        // read before the touch collects the pickup.
        Frames(1, 0.02);
        EXPECT_EQ(pickup->GetComponent<PickupTrigger>()->IsFlyingToPlayer(), c.flies);
        // Long enough for the flying pickup to arrive; for the other it shows that no late start
        // follows.
        RunFor(0.3);
        if (c.flies) {
            // Landed on the hero, whose collider met it: 10 armor, and the pickup is gone.
            EXPECT_FALSE(pickup->ActiveSelf());
            EXPECT_EQ(HeroHealth().CurrentArmor() - armorBefore, 10);
        } else {
            EXPECT_TRUE(pickup->ActiveSelf());
            EXPECT_NEAR(glm::distance(pickup->GetTransform().Position(), heroAt), 1.5f, 1e-4f);
            // The pickup that was not collected is still active, so the test removes it itself.
            Engine::Destroy(*pickup);
        }
    }
}

TEST_F(PickupTriggerTest, AHealthTriggerWaitsForAHurtHeroWhileAPlainOneRunsEveryEffect) {
    // Both preconditions matter: full health is what makes the health trigger hold back, and
    // starting from no armor lets the checks below read the total as the gain.
    ASSERT_EQ(HeroHealth().NormalizedHealth(), 1.0f);
    ASSERT_EQ(HeroHealth().CurrentArmor(), 0);
    // At a distance of 1 the pickup is well inside the flight radius of 1.5, so only the hero's
    // full health can be what keeps it still.
    Engine::GameObject& waiting = HealAndArmor<HealthPickupTrigger>(hero->GetTransform().Position() + glm::vec3(1.0f, 0, 0));
    RunFor(0.1);
    EXPECT_FALSE(waiting.GetComponent<PickupTrigger>()->IsFlyingToPlayer());
    // Even a direct touch is refused, and as a whole: the armor effect on the same object does not
    // run either, and the pickup stays active for later.
    waiting.GetComponent<PickupTrigger>()->OnTriggerEnter(HeroCollider());
    EXPECT_TRUE(waiting.ActiveSelf());
    EXPECT_EQ(HeroHealth().CurrentArmor(), 0);

    // Placed 3 away, twice the flight radius, so the pickup does not set off by itself and the
    // call below is its only touch. The hero is still at full health, yet the armor arrives and
    // the pickup is used up.
    Engine::GameObject& plain = HealAndArmor<PickupTrigger>(Aside());
    plain.GetComponent<PickupTrigger>()->OnTriggerEnter(HeroCollider());
    EXPECT_FALSE(plain.ActiveSelf());
    EXPECT_EQ(HeroHealth().CurrentArmor(), 10);

    // Hurt, the hero draws the health pickup in.
    // (The first hit is spent on the armor just gained.)
    HeroHealth().TakeDamage(100, Quor::Combat::DamageSource::Enemy);
    HeroHealth().TakeDamage(100, Quor::Combat::DamageSource::Enemy);
    // A single short frame again, so the waiting pickup is caught in flight and not yet collected.
    Frames(1, 0.02);
    ASSERT_LT(HeroHealth().NormalizedHealth(), 1.0f);
    EXPECT_LT(glm::distance(waiting.GetTransform().Position(), hero->GetTransform().Position()), 1.5f);
    EXPECT_TRUE(waiting.GetComponent<PickupTrigger>()->IsFlyingToPlayer());
}

// The hero's physics body is a separate object with its own collider, so a touch may arrive from
// it instead of from the hero's collider. The trigger has to lead such a touch back to the hero
// before the effects look for a Health.
TEST_F(PickupTriggerTest, TheTouchOfTheHerosPhysicsBodyStandsForTheHero) {
    Engine::Collider* body = hero->PhysicsBody()->GetComponent<Engine::Collider>();
    ASSERT_NE(body, nullptr);
    // Guards the premise: with a Health of its own the body could take the armor itself, and the
    // test would say nothing about the hero.
    ASSERT_EQ(body->GetComponent<Health>(), nullptr);
    Engine::GameObject& pickup = HealAndArmor<PickupTrigger>(Aside());
    pickup.GetComponent<PickupTrigger>()->OnTriggerEnter(*body);
    EXPECT_EQ(HeroHealth().CurrentArmor(), 10);
    EXPECT_FALSE(pickup.ActiveSelf());
}

// ArmorIncreased is raised while the first touch is still applying its effects, so the listener
// re-enters the trigger in the middle of its work. The trigger must therefore count as used before
// it runs the effects, not after.
TEST_F(PickupTriggerTest, ACallbackBringingTheTouchBackDoesNotApplyTheEffectsTwice) {
    Engine::GameObject& pickup = HealAndArmor<PickupTrigger>(Aside());
    PickupTrigger& trigger = *pickup.GetComponent<PickupTrigger>();
    int nested = 0;
    auto again = HeroHealth().ArmorIncreased.Subscribe([&](int, bool, Engine::Transform&) {
        // The counter lets only the first notice touch again, so the test would end even if the
        // trigger accepted the nested touch. In that case nested would reach 2 and the armor 20.
        if (nested++ == 0) trigger.OnTriggerEnter(HeroCollider());
    });
    trigger.OnTriggerEnter(HeroCollider());
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(HeroHealth().CurrentArmor(), 10);
    EXPECT_FALSE(pickup.ActiveSelf());
}

TEST_F(PickupTriggerTest, ThePowerupGivesTheHeroItsTimedAbilityWhoeverTouchedIt) {
    Engine::GameObject* pickup = Engine::Instantiate(Engine::Content::LoadTemplate("templates/pickups/powerup_pickup"));
    pickup->GetTransform().SetPosition(Aside());
    auto& other = Engine::GameObject::Create("Other");
    Engine::Collider& stranger = other.AddComponent<Engine::BoxCollider>();
    // The stranger has neither a Health nor a Combatant, so a result of true already shows that
    // the effect does not depend on who touched it.
    EXPECT_TRUE(pickup->GetComponent<PowerupPickup>()->ApplyEffect(stranger));
    const auto powerups = hero->GetCombatant()->GetCurrentPowerups();
    ASSERT_EQ(powerups.size(), 1u);
    EXPECT_EQ(powerups[0].first, CombatAbilityType::Invulnerable);
    // The second value is the time left, which may already have run down a little from 5 seconds,
    // hence the tolerance.
    EXPECT_NEAR(powerups[0].second, 5.0f, 0.05f);
    // Recorded nowhere: a power-up is not a run grant.
    EXPECT_TRUE(hero->GainedAbilities().empty());
}

class LootDropperTest : public EngineTesting::EngineFixture {
protected:
    // Plain pointers into one game object: they own nothing and are valid only as long as that
    // object lives.
    struct Enemy {
        Health* health;
        LootDropper* dropper;
    };
    Enemy MakeEnemy() {
        auto& object = Engine::GameObject::Create("Enemy");
        // Inactive until the health data is set, so Health starts with a maximum of 10; the frame
        // after activation lets the components finish starting before a test raises Dying.
        object.SetActive(false);
        Quor::Combat::HealthData data;
        data.maxHealth = 10;
        object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
        Health& health = object.AddComponent<Health>();
        LootDropper& dropper = object.AddComponent<LootDropper>();
        object.SetActive(true);
        Frames(1);
        return {&health, &dropper};
    }
    static LootDropper::Loot Coins(int amount) {
        // A list of one entry; the 1 is the rid that the drop test reads back.
        return {std::make_shared<Quor::GameApi::DataObjects::CurrencyResourceModel>(1, amount)};
    }
};

TEST_F(LootDropperTest, DropsItsLootOnceAndNothingWithoutLoot) {
    // Keeps a copy of each loot list, since the dropper's own list is empty afterwards, and the
    // address of the transform, which is only compared.
    std::vector<std::pair<LootDropper::Loot, Engine::Transform*>> drops;
    auto heard = LootDropper::DroppingLoot.Subscribe(
        [&](const LootDropper::Loot& loot, Engine::Transform& where) { drops.emplace_back(loot, &where); });

    Enemy empty = MakeEnemy();
    // Dying is raised by hand, without any damage, so this checks the dropper's answer to the
    // notice and not how Health comes to die.
    empty.health->Dying.Raise(*empty.health);
    EXPECT_TRUE(drops.empty());

    Enemy carrier = MakeEnemy();
    LootDropper::Loot loot = Coins(5);
    carrier.dropper->SetPendingLoot(loot);
    // Changes only the test's list. If the dropper shared it, the drop would hold two entries and
    // the size check below would fail.
    loot.push_back(nullptr);  // the dropper keeps its own copy
    carrier.health->Dying.Raise(*carrier.health);
    // The first notice has emptied the pending loot, so this one finds nothing to drop and raises
    // no event.
    carrier.health->Dying.Raise(*carrier.health);  // a second death notice
    ASSERT_EQ(drops.size(), 1u);
    ASSERT_EQ(drops[0].first.size(), 1u);
    EXPECT_EQ(drops[0].first[0]->rid, 1);
    EXPECT_EQ(drops[0].second, &carrier.dropper->GetTransform());
    EXPECT_TRUE(carrier.dropper->PendingLoot().empty());
}

// The pending loot has to be taken out before DroppingLoot is raised. If it were still there
// during the event, every drop would raise the next death notice and the calls would never end.
TEST_F(LootDropperTest, ADeathNoticeRaisedFromAListenerDropsNothingMore) {
    Enemy enemy = MakeEnemy();
    enemy.dropper->SetPendingLoot(Coins(3));
    int drops = 0;
    auto heard = LootDropper::DroppingLoot.Subscribe([&](const LootDropper::Loot&, Engine::Transform&) {
        ++drops;
        enemy.health->Dying.Raise(*enemy.health);
    });
    enemy.health->Dying.Raise(*enemy.health);
    EXPECT_EQ(drops, 1);
}

// Covers the link the other tests skip by raising Dying themselves: damage of 50 against 10 health
// has to lead to the notice, and the notice to exactly one drop.
TEST_F(LootDropperTest, TheRealDeathOfItsHealthDropsTheLoot) {
    Enemy enemy = MakeEnemy();
    enemy.dropper->SetPendingLoot(Coins(2));
    int drops = 0;
    auto heard = LootDropper::DroppingLoot.Subscribe([&](const LootDropper::Loot&, Engine::Transform&) { ++drops; });
    enemy.health->TakeDamage(50, Quor::Combat::DamageSource::Player);
    Frames(1);
    EXPECT_EQ(drops, 1);
}

}  // namespace
}  // namespace PickupsTesting
