// The fighter's attribute table: totals, the combination with a weapon, the
// one-frame lag, what it pushes into its Health, and its weapon slots.

#include "combat_fixture.h"
#include "test_weapon.h"

#include "engine/object/game_object.h"
#include "hero/player/player_controller.h"
#include "presentation/boss/boss.h"
#include "server/attributes/brakk_attributes.h"

#include <gtest/gtest.h>

namespace CombatTesting {
namespace {

using Attr = CombatantAttributes;
using Mod = CombatantAttributeModType;

// Follows a Combatant's attributes from a changed entry to its effects. An entry is an attribute,
// a modifier type and a value; a frame works out the totals and passes them to the Health, so the
// usual order is change, Frames(1), read. Weapons are TestWeapon objects whose own tables the
// fighter combines with its own. They share the calls list, to which an event handler also
// appends, so that one list shows the order of events.
class CombatantAttributesTest : public CombatFixture {
protected:
    TestWeapon& MakeWeapon(const std::string& name) {
        return Engine::GameObject::Create(name).AddComponent<TestWeapon>(calls);
    }
    std::vector<std::string> calls;
};

// Entries and the total they must give, which is flat × (1 + percent / 100) × multiplier. For 10
// flat, 50 percent and multiplier 2 that is 10 × 1.5 × 2 = 30. A multiplier of -1 counts as 1 and
// leaves 15, and without a flat entry the total is 0 whatever the others are.
struct TotalsCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits or underscores.
    const char* name;
    std::vector<std::tuple<Mod, float>> entries;
    float total;
};

class OwnTotals : public CombatantAttributesTest, public ::testing::WithParamInterface<TotalsCase> {};

// The fighter and the hero's kept table read one table the same way.
TEST_P(OwnTotals, FighterAndKeptHeroTableAgree) {
    Combatant& fighter = MakeFighter(Data(10));
    Quor::BrakkAttributes kept;
    for (auto [mod, value] : GetParam().entries) {
        fighter.IncreaseCombatAttribute(Attr::SplashDamage, mod, value);
        kept.IncreaseCombatAttribute(Attr::SplashDamage, mod, value);
    }
    Frames(1);
    // The kept table is not part of the scene and the frame above does not update it, so its
    // totals need this call.
    kept.RecalculateAttributeTotals();
    EXPECT_FLOAT_EQ(fighter.GetCombatAttribute(Attr::SplashDamage), GetParam().total);
    EXPECT_FLOAT_EQ(kept.GetCombatAttribute(Attr::SplashDamage), GetParam().total);

    // A hero fighter filled from the kept table's copy has the same totals.
    Combatant& hero = MakeFighter(Data(10), 0, 0, 0, 0, "Hero");
    // The copy is keyed by attribute and modifier type and holds the entries, not the totals. The
    // second fighter therefore has to work out the total by itself.
    for (const auto& [key, value] : kept.GetAttributesDictionaryCopy())
        hero.IncreaseCombatAttribute(key.first, key.second, value);
    Frames(1);
    EXPECT_FLOAT_EQ(hero.GetCombatAttribute(Attr::SplashDamage), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Cases, OwnTotals,
                         ::testing::Values(TotalsCase{"FlatAndPercent", {{Mod::Flat, 10}, {Mod::Percent, 50}}, 15},
                                           TotalsCase{"WithMultiplier",
                                                      {{Mod::Flat, 10}, {Mod::Percent, 50}, {Mod::Multiplier, 2}},
                                                      30},
                                           TotalsCase{"NegativeMultiplierReadsOne",
                                                      {{Mod::Flat, 10}, {Mod::Percent, 50}, {Mod::Multiplier, -1}},
                                                      15},
                                           TotalsCase{"NoFlatGivesZero", {{Mod::Percent, 50}, {Mod::Multiplier, 3}}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CombatantAttributesTest, MissingEntryOnDecreaseIsLoggedAtEachOwnersLevel) {
    Combatant& fighter = MakeFighter(Data(10));
    Quor::BrakkAttributes kept;
    // Nothing is refused when the entry is missing: it is created at 0 - 4 = -4, and the log line
    // is the only sign.
    fighter.DecreaseCombatAttribute(Attr::Damage, Mod::Flat, 4);
    EXPECT_TRUE(Logged(Engine::Log::Level::Info, "Currently no entry for this attribute, should this be going negative?"));
    // Has to come before the kept table's call. Both owners write to the same sink, and the kept
    // table logs this text as a Warning.
    EXPECT_FALSE(Logged(Engine::Log::Level::Warning, "Currently no entry"));
    kept.DecreaseCombatAttribute(Attr::Damage, Mod::Flat, 4);
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "Currently no entry for this attribute, should this be going negative?"));
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeModifier(Attr::Damage, Mod::Flat), -4);
    EXPECT_FLOAT_EQ(kept.GetCombatAttributeModifier(Attr::Damage, Mod::Flat), -4);
}

TEST_F(CombatantAttributesTest, CombinedTotalsAddFlatsAndPercentsAndMultipliersAboveOne) {
    Combatant& fighter = MakeFighter(Data(10));
    fighter.IncreaseCombatAttribute(Attr::Damage, Mod::Flat, 10);
    fighter.IncreaseCombatAttribute(Attr::Damage, Mod::Percent, 20);
    fighter.IncreaseCombatAttribute(Attr::Damage, Mod::Multiplier, 1.5f);
    TestWeapon& gun = MakeWeapon("Gun");
    gun.IncreaseCombatAttribute(Attr::Damage, Mod::Flat, 5);
    gun.IncreaseCombatAttribute(Attr::Damage, Mod::Percent, 30);
    gun.IncreaseCombatAttribute(Attr::Damage, Mod::Multiplier, 1.2f);
    // Flats give 10 + 5 = 15, percents 20 + 30 = 50 and multipliers 1.7, so the total is 15 × 1.5
    // × 1.7 = 38.25. No frame is needed, as the first request for a weapon is computed at once.
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithAdditionalSystem(Attr::Damage, gun), 38.25f);
    // Only the parts above one are added: 1 + 0.5 + 0.2 = 1.7, where multiplying 1.5 by 1.2 would
    // give 1.8.
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeModifierWithAdditionalSystem(Attr::Damage, Mod::Multiplier, gun), 1.7f);
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeModifierWithAdditionalSystem(Attr::Damage, Mod::Flat, gun), 15.0f);
}

TEST_F(CombatantAttributesTest, TotalsLagOneFrameExceptAFirstCombinedRequest) {
    Combatant& fighter = MakeFighter(Data(10));
    Frames(1);
    TestWeapon& gun = MakeWeapon("Gun");
    TestWeapon& other = MakeWeapon("Other");
    // This first request creates the gun's combined table, with a total of 0. Later requests read
    // that table until a frame rebuilds it, which is why the gun and the other weapon differ
    // below.
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithAdditionalSystem(Attr::Damage, gun), 0.0f);
    fighter.IncreaseCombatAttribute(Attr::Damage, Mod::Flat, 7);
    // Readers in the same frame see the previous totals...
    EXPECT_FLOAT_EQ(fighter.GetCombatAttribute(Attr::Damage), 0.0f);
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithAdditionalSystem(Attr::Damage, gun), 0.0f);
    // ...except a system asked for the first time, computed on the spot.
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithAdditionalSystem(Attr::Damage, other), 7.0f);
    int raised = 0;
    auto sub = fighter.AttributesPropertyChanged.Subscribe([&] { ++raised; });
    Frames(1);
    // One event covers the whole rebuild, the fighter's own totals and the tables of both weapons.
    EXPECT_EQ(raised, 1);
    EXPECT_FLOAT_EQ(fighter.GetCombatAttribute(Attr::Damage), 7.0f);
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithAdditionalSystem(Attr::Damage, gun), 7.0f);
    Frames(1);
    EXPECT_EQ(raised, 1);  // nothing changed

    // A weapon whose own table changed asks for its table to be rebuilt.
    gun.IncreaseCombatAttribute(Attr::Damage, Mod::Flat, 3);
    fighter.AddDirtyAttributeSystem(gun);
    // Marking the weapon only queues the rebuild, so the old 7 is still read here. The next frame
    // gives 7 + 3 = 10.
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithAdditionalSystem(Attr::Damage, gun), 7.0f);
    Frames(1);
    EXPECT_EQ(raised, 2);
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithAdditionalSystem(Attr::Damage, gun), 10.0f);
}

TEST_F(CombatantAttributesTest, DestroyedWeaponsTableIsDroppedNotRead) {
    Combatant& fighter = MakeFighter(Data(10));
    fighter.IncreaseCombatAttribute(Attr::Damage, Mod::Flat, 4);
    TestWeapon& gun = MakeWeapon("Gun");
    gun.IncreaseCombatAttribute(Attr::Damage, Mod::Flat, 6);
    fighter.SetCurrentWeapon(gun);
    fighter.AddDirtyAttributeSystem(gun);
    Frames(1);
    // The fighter's 4 and the gun's 6.
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithCurrentWeapon(Attr::Damage), 10.0f);
    Engine::Destroy(gun.GetGameObject());
    fighter.IncreaseCombatAttribute(Attr::Damage, Mod::Flat, 1);
    Frames(1);  // the rebuild and the dirty list skip the destroyed weapon
    EXPECT_EQ(fighter.CurrentWeapon(), nullptr);
    EXPECT_FALSE(fighter.ReadyToFire());
    // The destroyed gun's 6 is gone, which leaves the fighter's own 4 + 1 = 5. An 11 would mean
    // that the old table was still in use.
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithCurrentWeapon(Attr::Damage), 5.0f);
}

TEST_F(CombatantAttributesTest, SystemThatIsNoEngineObjectGetsNoTable) {
    Combatant& fighter = MakeFighter(Data(10));
    Quor::BrakkAttributes kept;  // an attribute table, not a scene object
    // Fulfils the attribute interface but is no engine object. The fighter answers such a system
    // with 0 and a warning.
    struct Loose : Quor::Weapons::ICombatAttributeSystem {
        float GetCombatAttribute(Attr) const override { return 0; }
        float GetCombatAttributeModifier(Attr, Mod) const override { return 0; }
        void IncreaseCombatAttribute(Attr, Mod, float) override {}
        void DecreaseCombatAttribute(Attr, Mod, float) override {}
    } loose;
    EXPECT_FLOAT_EQ(fighter.GetCombatAttributeWithAdditionalSystem(Attr::Damage, loose), 0.0f);
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "Unable to pull attribute data for 1 with"));
}

TEST_F(CombatantAttributesTest, TotalsReachTheHealthAfterTheFrame) {
    HealthData data = Data(100);
    data.initialHealth = 50;
    data.resistances = {{DamageType::FireDamage, 0.4f}};
    Combatant& fighter = MakeFighter(data);
    fighter.IncreaseCombatAttribute(Attr::MaxHealth, Mod::Flat, 100);
    Frames(1);
    Health& health = *fighter.GetHealth();
    ASSERT_EQ(health.MaxHealth(), 100);
    ASSERT_EQ(health.CurrentHealth(), 50);
    // A MaxHealth ability: total 100 -> 120.
    fighter.IncreaseCombatAttribute(Attr::MaxHealth, Mod::Percent, 20);
    fighter.IncreaseCombatAttribute(Attr::FireDamageResist, Mod::Flat, 25);
    EXPECT_EQ(health.MaxHealth(), 100);
    Frames(1);
    EXPECT_EQ(health.MaxHealth(), 120);
    // Current health keeps its share when the maximum rises: 50 of 100 becomes 60 of 120.
    EXPECT_EQ(health.CurrentHealth(), 60);
    // The attribute replaces the authored 0.4 and is read as a percentage: 25 / 100 = 0.25, not a
    // sum of 0.65.
    EXPECT_EQ(health.GetResistance(DamageType::FireDamage), 0.25f);
    // The percent entry goes from 20 to -50, so the maximum is 100 × 0.5 = 50. On the way down
    // current health is capped, not scaled: 60 becomes 50, where keeping its share would give 25.
    fighter.DecreaseCombatAttribute(Attr::MaxHealth, Mod::Percent, 70);
    Frames(1);
    EXPECT_EQ(health.MaxHealth(), 50);
    EXPECT_EQ(health.CurrentHealth(), 50);
}

TEST_F(CombatantAttributesTest, HeroStartsAtTheHealthItsAttributesGive) {
    auto& object = Engine::GameObject::Create("Hero");
    // Kept inactive until the tag, the components and the side are in place. A Combatant that
    // starts without a side logs an error.
    object.SetActive(false);
    object.SetTag("Player");
    auto& health = object.AddComponent<Health>();
    auto& fighter = object.AddComponent<Combatant>();
    fighter.SetCombatLayers(nullptr, CombatLayerType::Player);
    object.AddComponent<Quor::PlayerController>();
    object.SetActive(true);
    // No prop provider is added here, unlike in MakeFighter, so the values below come from these
    // entries. They have to be made before the first frame, which sets the starting health.
    fighter.IncreaseCombatAttribute(Attr::MaxHealth, Mod::Flat, 100);
    fighter.IncreaseCombatAttribute(Attr::MaxArmor, Mod::Flat, 40);
    fighter.IncreaseCombatAttribute(Attr::InitialArmor, Mod::Flat, 12.5f);
    Frames(1);
    EXPECT_EQ(health.MaxHealth(), 100);
    EXPECT_EQ(health.CurrentHealth(), 100);
    EXPECT_EQ(health.MaxArmor(), 40);
    // The 12.5 is rounded up to 13, not cut to 12.
    EXPECT_EQ(health.CurrentArmor(), 13);
}

TEST_F(CombatantAttributesTest, SettingTheCurrentWeaponSwapsAndRaisesOnce) {
    Combatant& fighter = MakeFighter(Data(10));
    TestWeapon& rifle = MakeWeapon("Rifle");
    TestWeapon& shotgun = MakeWeapon("Shotgun");
    int set = 0;
    auto sub = fighter.WeaponSet.Subscribe([&](ICombatantWeapon& weapon) {
        ++set;
        calls.push_back("WeaponSet " + dynamic_cast<TestWeapon&>(weapon).Name());
    });
    fighter.SetCurrentWeapon(rifle);
    // Setting the weapon already in hand does nothing: no event, no second Activate and no move to
    // the stowed slot.
    fighter.SetCurrentWeapon(rifle);
    fighter.SetCurrentWeapon(shotgun);
    // On a swap the old weapon is deactivated first, then the event is raised, and only then is
    // the new weapon activated. A WeaponSet handler therefore runs before the new weapon's
    // Activate.
    EXPECT_EQ(calls, (std::vector<std::string>{"WeaponSet Rifle", "Activate Rifle", "Deactivate Rifle",
                                               "WeaponSet Shotgun", "Activate Shotgun"}));
    EXPECT_EQ(set, 2);
    EXPECT_EQ(fighter.CurrentWeapon(), &shotgun);
    EXPECT_EQ(fighter.StowedWeapon(), &rifle);
    shotgun.ready = false;
    EXPECT_FALSE(fighter.ReadyToFire());
    fighter.GetTransform().SetPosition({1, 0, 2});
    // Shoot passes the trigger on without asking ReadyToFire: the shotgun is not ready, yet it is
    // triggered once. The shot starts at the fighter's position and goes along its forward axis,
    // +Z when unrotated.
    fighter.Shoot();
    EXPECT_EQ(shotgun.triggers, 1);
    EXPECT_EQ(shotgun.triggeredAt, glm::vec3(1, 0, 2));
    EXPECT_EQ(shotgun.triggeredAlong, glm::vec3(0, 0, 1));
}

TEST_F(CombatantAttributesTest, SpeedFactorReadsRawStoredValues) {
    Combatant& fighter = MakeFighter(Data(10));
    Frames(1);
    EXPECT_FLOAT_EQ(fighter.MoveSpeedModifier(), 2.0f);  // (1 + 0) × (1 + 1)
    TestWeapon& gun = MakeWeapon("Gun");
    // Taking up a weapon halves the factor although no entry has changed, so an expected speed
    // depends on whether the fighter holds one.
    fighter.SetCurrentWeapon(gun);
    Frames(1);
    EXPECT_FLOAT_EQ(fighter.MoveSpeedModifier(), 1.0f);  // (1 + 0) × (1 + 0 + 1 − 1)
    // The percent is used as stored and not divided by 100: 0.5 gives (1 + 0.5) × 1 = 1.5. In an
    // ordinary total the same entry would add only half a percent.
    fighter.IncreaseCombatAttribute(Attr::MovementSpeed, Mod::Percent, 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(fighter.MoveSpeedModifier(), 1.5f);
}

TEST_F(CombatantAttributesTest, CreationSetsSideBaseValuesAndBossFlag) {
    auto layers = std::make_shared<CombatLayers>();
    // Each group has its own bit, so the resulting mask shows which groups were used. For the
    // enemy side bits 2 and 8 are cleared, while the player group's bit 11 must stay set.
    layers->allIgnoreLayers = 1 << 2;
    layers->playerIgnoreLayers = 1 << 11;
    layers->enemyIgnoreLayers = 1 << 8;
    auto& object = Engine::GameObject::Create("Boss");
    object.SetActive(false);
    // The plasma overload flag checked below depends on this component, so it is added before the
    // object is activated.
    object.AddComponent<Quor::Boss>();
    auto& boss = object.AddComponent<Combatant>();
    boss.SetCombatLayers(layers, CombatLayerType::Enemy);
    // Projectile dodge comes before melee dodge here, the reverse of MakeFighter's parameters: 20
    // is projectile and 30 is melee. The last value, 1, is read back below as the Stagger
    // attribute.
    boss.SetBaseValues(0.1f, 1.5f, 20, 30, 1);
    object.SetActive(true);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "This combatant has no health!"));
    EXPECT_FALSE(boss.IsVulnerableToPlasmaOverload());
    EXPECT_EQ(boss.IgnoreLayerMask(), ~((1 << 2) | (1 << 8)));
    EXPECT_EQ(boss.CombatEffectLayer(), 14);
    Frames(1);
    EXPECT_FLOAT_EQ(boss.CritPercentChance(), 0.1f);
    EXPECT_FLOAT_EQ(boss.CritPercentDamageMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(boss.ProjectileDodgePercentChance(), 20);
    EXPECT_FLOAT_EQ(boss.MeleeDodgePercentChance(), 30);
    EXPECT_FLOAT_EQ(boss.GetCombatAttribute(Attr::Stagger), 1);
    // Without a Health its hits go nowhere.
    CombatDamage hit(5, DamageType::None, DamageSource::Player, DamageModifier::None, 0, 0);
    boss.TakeDamage(hit);

    // Created active and without SetCombatLayers, so it starts with no side. Its mask is 0, which
    // has no layer's bit set and so hits nothing.
    auto& loose = Engine::GameObject::Create("Sideless").AddComponent<Combatant>();
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "No combat layer type defined for Sideless"));
    EXPECT_EQ(loose.IgnoreLayerMask(), 0);
}

}  // namespace
}  // namespace CombatTesting
