// The weapon as far as its owner and the hero use it: its attribute table
// feeding the owner's combined totals after the frame, activation, the fire
// cycle with its cooldown fraction, the hero weapon's values from its gear
// item, the power-shot charge and the hooks of continuous-fire weapons.

#include "combat/combatant.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "server/gear/player_weapon_item.h"
#include "weapons/weapon/weapon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Weapons::Weapon;

// The fixture gives each test one fighter and one weapon initialized with it. The weapon is not
// made current here, so tests that go through the fighter call SetCurrentWeapon first, while the
// others call Trigger on the weapon directly. Attribute edits reach the weapon's own totals only
// with a later frame, which is why most tests run Frames(2) before relying on them.
class WeaponTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sink = std::make_unique<Engine::Log::CaptureSink>();
        auto& owner = Engine::GameObject::Create("Owner");
        // The owner stays inactive while the component is added and given its layers, so that they
        // are already set when SetActive(true) brings the fighter to life.
        owner.SetActive(false);
        fighter = &owner.AddComponent<Quor::Combat::Combatant>();
        fighter->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
        owner.SetActive(true);
        weapon = &Engine::GameObject::Create("Gun").AddComponent<Weapon>();
        weapon->Initialize(*fighter);
    }
    void TearDown() override {
        // The engine goes down first and the sink last, so the sink is still there for whatever is
        // logged during teardown.
        EngineFixture::TearDown();
        sink.reset();
    }
    std::unique_ptr<Engine::Log::CaptureSink> sink;
    // Both pointers are borrowed: the components belong to their game objects and must not be used
    // once the engine fixture has been torn down.
    Quor::Combat::Combatant* fighter = nullptr;
    Weapon* weapon = nullptr;
};

TEST_F(WeaponTest, OwnTableReachesTheOwnersCombinedTotalsAfterTheFrame) {
    weapon->IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 10);
    // This query takes in the weapon's table directly, so the flat 10 shows before any frame has
    // run. The cached total read through the weapon itself is still 0 a few lines below.
    EXPECT_FLOAT_EQ(fighter->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::Damage, *weapon), 10.0f);
    weapon->IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Percent, 50);
    int changed = 0;
    auto sub = weapon->AttributesPropertyChanged.Subscribe([&] { ++changed; });
    EXPECT_FLOAT_EQ(weapon->GetCombatAttribute(CombatantAttributes::Damage), 0.0f);
    Frames(2);  // the weapon reports itself dirty; its owner rebuilds the combined table
    // Counted from the subscription on, the two pending edits arrive as a single notification, not
    // one per edit or per frame.
    EXPECT_EQ(changed, 1);
    // Flat and percent entries combine as 10 × (1 + 50 / 100) = 15.
    EXPECT_FLOAT_EQ(weapon->GetCombatAttribute(CombatantAttributes::Damage), 15.0f);
    EXPECT_FLOAT_EQ(fighter->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::Damage, *weapon), 15.0f);
    // With no multiplier entry the modifier reads as the neutral 1, not 0, which would wipe out
    // the product.
    EXPECT_FLOAT_EQ(weapon->GetCombatAttributeModifier(CombatantAttributes::Damage, CombatantAttributeModType::Multiplier),
                    1.0f);
    // Decreasing an attribute that has no entry is tolerated and reported at Info level. Stagger
    // was never increased here, so this call takes that path.
    weapon->DecreaseCombatAttribute(CombatantAttributes::Stagger, CombatantAttributeModType::Flat, 2);
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Info, "Currently no entry for this attribute"));
}

TEST_F(WeaponTest, OwnerActivatesItsCurrentWeaponOnly) {
    // This weapon never gets an Initialize call: SetCurrentWeapon alone is enough to activate it
    // and to deactivate the one before it.
    auto& other = Engine::GameObject::Create("Other").AddComponent<Weapon>();
    fighter->SetCurrentWeapon(*weapon);
    EXPECT_TRUE(weapon->IsActive());
    fighter->SetCurrentWeapon(other);
    EXPECT_FALSE(weapon->IsActive());
    EXPECT_TRUE(other.IsActive());
}

TEST_F(WeaponTest, TriggerStartsTheShotTimerOfOneAttackInterval) {
    // Two shots per second make an attack interval of 1 / 2 = 0.5 s. The checks below stand on
    // either side of it: 24 steps reach 0.48 s, and two more reach 0.52 s.
    weapon->IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 2);
    fighter->SetCurrentWeapon(*weapon);
    Frames(2);
    EXPECT_TRUE(fighter->ReadyToFire());
    fighter->Shoot();
    EXPECT_FALSE(weapon->ReadyToFire());
    fighter->Shoot();  // not ready: nothing
    Frames(24, 0.02);  // 0.48 s
    EXPECT_FALSE(weapon->ReadyToFire());
    Frames(2, 0.02);
    EXPECT_TRUE(weapon->ReadyToFire());
}

TEST_F(WeaponTest, CooldownFractionRisesFromZeroAfterAShotToOneWhenReady) {
    weapon->IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 2);
    Frames(2);
    // A weapon that has not fired yet counts as fully cooled, so the fraction starts at 1 and not
    // at 0.
    EXPECT_FLOAT_EQ(weapon->ShotCooldownPercent(), 1.0f);
    weapon->Trigger({}, {0, 0, 1});
    EXPECT_FLOAT_EQ(weapon->ShotCooldownPercent(), 0.0f);
    struct Step {
        int steps;  // physics steps of 0.02 s since the last check
        float fraction;
        bool ready;
    };
    // The steps add up within one cooldown of 0.5 s: 5 steps are 0.1 s or 0.2 of it, 15 are 0.3 s
    // or 0.6, and 25 are the whole 0.5 s. Readiness has to turn true together with the fraction
    // reaching 1.
    for (const Step& step : {Step{5, 0.2f, false}, Step{10, 0.6f, false}, Step{10, 1.0f, true}}) {
        Frames(step.steps, 0.02);
        EXPECT_NEAR(weapon->ShotCooldownPercent(), step.fraction, 1e-3f);
        EXPECT_EQ(weapon->ReadyToFire(), step.ready);
        EXPECT_FALSE(weapon->IsReloading());  // no reload animation: never reloading
    }
}

// Without an AttackSpeed entry the rate is 0 and one divided by it gives no finite interval. The
// fraction must still be a usable number, so it stays at 0 through a full second (50 × 0.02 s) and
// the weapon never becomes ready.
TEST_F(WeaponTest, ARateOfFireOfZeroLeavesTheWeaponCoolingWithoutANan) {
    weapon->Trigger({}, {0, 0, 1});  // no AttackSpeed at all
    Frames(50, 0.02);
    EXPECT_FALSE(weapon->ReadyToFire());
    EXPECT_FLOAT_EQ(weapon->ShotCooldownPercent(), 0.0f);
    EXPECT_FALSE(std::isnan(weapon->ShotCooldownPercent()));
}

TEST_F(WeaponTest, AnAttackSpeedGainMakesTheWeaponReadyAtOnce) {
    // At 0.5 shots per second the cooldown lasts 2 s. No frame runs between the shot and the
    // readiness check, so only the ability can have readied the weapon.
    weapon->IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 0.5f);
    Frames(2);
    // The order matters: the first pass leaves the weapon ready, so the second pass can fire again
    // and start a new cooldown, which DamageBoost must then leave running.
    for (auto type : {Quor::Combat::CombatAbilityType::AttackSpeedPlus, Quor::Combat::CombatAbilityType::DamageBoost}) {
        weapon->Trigger({}, {0, 0, 1});
        ASSERT_FALSE(weapon->ReadyToFire());
        fighter->AddCombatAbility(type, 0.0f, true);
        // The weapon lists neither kind; only the attack-speed one readies it.
        EXPECT_EQ(weapon->ReadyToFire(), type == Quor::Combat::CombatAbilityType::AttackSpeedPlus);
    }
}

// The boost scales with the charge: damage = 10 × (1 + boost × fraction). With a boost of 1 that
// gives 15 at half charge and 20 at full charge.
TEST_F(WeaponTest, PowerShotChargeRaisesTheDamageUntilTheNextShot) {
    weapon->IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 10);
    weapon->IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 10);
    Frames(2);
    EXPECT_EQ(weapon->Damage(), 10);  // no boost: the plain damage
    // The boost is put on the fighter, not on the weapon, and needs frames of its own before the
    // weapon's damage can reflect it.
    fighter->IncreaseCombatAttribute(CombatantAttributes::PowerShotBoost, CombatantAttributeModType::Flat, 1);
    Frames(2);
    weapon->Trigger({}, {0, 0, 1});
    // A shot drops the charge to a floor of 0.01 rather than to 0.
    EXPECT_FLOAT_EQ(weapon->PowerShotFraction(), 0.01f);
    Frames(125, 0.02);  // 2.5 s of the 5 s charge
    EXPECT_NEAR(weapon->PowerShotFraction(), 0.5f, 0.01f);
    EXPECT_EQ(weapon->Damage(), 15);
    // Another 4 s bring the total to 6.5 s, past the 5 s charge, so this also checks that the
    // fraction stops at 1.
    Frames(200, 0.02);
    EXPECT_FLOAT_EQ(weapon->PowerShotFraction(), 1.0f);
    EXPECT_EQ(weapon->Damage(), 20);
}

// A hero weapon item: level rows of flat damage 20 and +50 percent attack
// speed at level 2, tiers with stat bonuses 1 and 1.5 (tier 2 also +5 range).
struct ItemFixture {
    ItemFixture(int level, int tier) {
        using namespace Quor::GameApi::DataObjects;
        using namespace Quor::GameApi::DataObjects::Resources;
        Resources::WeaponResource resource(4, "AssaultRifle");
        // Levels and tiers count from 1 while the rows count from 0, so level 2 reads the second
        // row. The first row is empty and leaves the base values in force. The fraction in 20.4
        // does not survive: 20.4 × 1.5 would be 30.6, but the test expects 30.
        resource.levels = {GearLevelStats{}, GearLevelStats{{StatModifier{1, 1, 20.4f}, StatModifier{2, 2, 50}}}};
        resource.tiers = {GearTierStats{}, GearTierStats{{StatModifier{11, 1, 5}}}};
        resource.range = 12;
        resource.speed = 30;
        resource.shotRate = 4;
        resource.numProjectiles = 3;
        resource.splashRadius = 1.5f;
        GearUpgrades upgrades;
        // The first bonus is deliberately below 1 to exercise the lower limit: it counts as 1, so
        // tier 1 never weakens the weapon.
        upgrades.tiers = {GearTier{.statBonus = 0.5f}, GearTier{.statBonus = 1.5f}};
        auto definition = std::make_shared<const Quor::Weapons::PlayerWeapon>(
            4, std::make_shared<const Quor::Weapons::WeaponAsset>(), resource, Quor::Registries::ItemVisualReferences{},
            upgrades);
        auto instance = std::make_shared<WeaponResourceModel>(4);
        instance->level = level;
        instance->tier = tier;
        item = std::make_unique<Quor::Weapons::PlayerWeaponItem>(definition, instance);
    }
    std::unique_ptr<Quor::Weapons::PlayerWeaponItem> item;
};

TEST_F(WeaponTest, HeroValuesComeFromTheItemsLevelAndTier) {
    struct Case {
        const char* name;
        int level;
        int tier;
        float damage;
        float attackSpeed;
        float range;
    };
    for (const Case& c : {Case{"level 1, tier 1: template damage, bonus below 1 raised to 1", 1, 1, 10, 4, 12},
                          Case{"level 2, tier 2: row damage 20 times 1.5, +50 % speed, +5 range", 2, 2, 30, 6, 17},
                          Case{"tier beyond the table: bonus 1", 2, 3, 20, 6, 12}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a new weapon, so the entries applied for one level and tier cannot add to
        // those of the next.
        auto& gun = Engine::GameObject::Create("HeroGun").AddComponent<Weapon>();
        gun.Initialize(*fighter);
        ItemFixture item(c.level, c.tier);
        gun.ApplyPlayerWeaponValues(*item.item);
        Frames(2);
        EXPECT_FLOAT_EQ(fighter->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::Damage, gun), c.damage);
        EXPECT_FLOAT_EQ(fighter->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::AttackSpeed, gun),
                        c.attackSpeed);
        EXPECT_FLOAT_EQ(fighter->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::WeaponRange, gun),
                        c.range);
        EXPECT_FLOAT_EQ(fighter->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::SplashRadius, gun), 1.5f);
        // Range() keeps the resource's 12 in every case, even at tier 2, where the combined
        // WeaponRange total is 12 + 5 = 17.
        EXPECT_FLOAT_EQ(gun.Range(), 12.0f);
        EXPECT_FLOAT_EQ(gun.Speed(), 30.0f);
        EXPECT_EQ(gun.ProjectilesPerShot(), 3);
    }
}

// A continuous-fire weapon that overheats, as the chain gun will be.
class HoldToFireWeapon : public Weapon {
public:
    bool IsToggle() const override { return true; }
    bool CanOverheat() const override { return true; }
    // Counting the calls shows that a call made through a Weapon pointer lands in this override.
    void StopFiring() override { ++stops; }
    int stops = 0;
};

TEST_F(WeaponTest, TheHeroReachesTheContinuousFireHooksThroughTheWeapon) {
    auto& holdToFire = Engine::GameObject::Create("HoldToFire").AddComponent<HoldToFireWeapon>();
    std::vector<Weapon*> weapons{weapon, &holdToFire};
    // The plain weapon is called as well: the base class has to accept StopFiring, so callers need
    // not ask first which kind they hold.
    for (Weapon* gun : weapons) gun->StopFiring();
    EXPECT_FALSE(weapon->IsToggle());
    EXPECT_FALSE(weapon->CanOverheat());
    Weapon& asWeapon = holdToFire;
    EXPECT_TRUE(asWeapon.IsToggle());
    EXPECT_TRUE(asWeapon.CanOverheat());
    EXPECT_EQ(holdToFire.stops, 1);
}

}  // namespace
