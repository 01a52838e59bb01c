// The fire path of the weapon kinds: their shot layouts, the spawner's
// placement, multishot volleys, the grenade throw, and every authored
// weapon template firing once without a complaint.

#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "launch/core_content.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/runtime/time.h"
#include "combat/combat_ability_data.h"
#include "combat/combatant.h"
#include "combat/i_ability_hero.h"
#include "combat/health.h"
#include "combat/prop_health_provider.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "server/data/entities.h"
#include "weapons/kinds/grenade_weapon.h"
#include "weapons/kinds/shot_layouts.h"
#include "presentation/indicators/targeted_area_indicator.h"
#include "weapons/kinds/weapon_kinds.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/projectiles/projectile_spawner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Quor::Weapons;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Combat::ProjectileSpawnData;
using Quor::Combat::ShotSector;
using Quor::Combat::ShotSectorType;

// Takes weapons from their setup to the spawned shot and checks slot layout, placement, volley
// timing, effects, sounds and log lines. A gun is built bare through MakeWeapon or copied from an
// authored template, bound to the shared fighter by Initialize, given shots in a sector, and
// triggered. Abilities and attributes gained on the fighter feed into its guns, while spawned
// shots collect in the one GameplayController's list, where the tests count them. Attribute gains
// need a few frames before the combined values are read. Time advances in steps of 0.02 s, so
// frame counts below stand for seconds.
constexpr float kStep = 0.02f;

// Every test starts with a fresh fighter and an ability configuration without content; those about
// the power-shot effect put their own configuration in its place. The static helpers turn a gun's
// slots into plain lists of numbers, so that a whole layout can be compared at once.
class WeaponFireTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        // The same step is handed to Frames wherever a test measures time, which keeps fixed steps
        // and frames together.
        Engine::Time::SetFixedDeltaTime(kStep);
        // LiveShots and the tests reach the controller through Instance(), so it is made before
        // any gun.
        Engine::GameObject::Create("GameplayController")
            .AddComponent<Quor::GameplayController>()
            .SetAbilityConfig(std::make_shared<Quor::AbilityConfig>());
        auto& owner = Engine::GameObject::Create("Hero");
        // Kept inactive until the last line of SetUp, so the components run with their health data
        // and combat side already set.
        owner.SetActive(false);
        owner.SetTag("Player");
        Quor::Combat::HealthData data;
        data.maxHealth = 100;
        owner.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
        owner.AddComponent<Quor::Combat::Health>();
        fighter = &owner.AddComponent<Quor::Combat::Combatant>();
        // No layer table is given: these tests count and measure shots and do not look at what
        // they hit.
        fighter->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
        owner.SetActive(true);
    }

    // Makes a gun with nothing authored: no shot template, sounds or compatible abilities until
    // the test sets them. The sectors go in ahead of Initialize and only name angles; a gun built
    // this way has no slots until AddShotsOfTypeWithinSector is called.
    template <class Kind>
    Kind& MakeWeapon(std::vector<ShotSector> sectors) {
        auto& gun = Engine::GameObject::Create("Gun").AddComponent<Kind>();
        gun.SetShotSectors(std::move(sectors));
        gun.Initialize(*fighter);
        return gun;
    }

    // Angles are given as in the sectors, where 90 is straight ahead. A slot's yaw is the angle
    // less 90, so a sector from 60 to 120 gives yaws from −30 to 30.
    static ShotSector Sector(ShotSectorType type, float minAngle, float maxAngle, bool evenArc = false) {
        ShotSector sector;
        sector.sectorType = type;
        sector.minAngle = minAngle;
        sector.maxAngle = maxAngle;
        sector.evenArcSpread = evenArc;
        return sector;
    }

    // Reads the sideways offsets in slot order, which is part of what the tests compare. A missing
    // sector gives an empty list, just as a sector without slots does.
    static std::vector<float> Offsets(const Weapon& gun, ShotSectorType type) {
        std::vector<float> out;
        if (const auto* list = gun.GetShotDataInSector(type))
            for (const ProjectileSpawnData& data : *list) out.push_back(data.horizontalDisplacement);
        return out;
    }
    // Meant for layouts that settle the yaw in advance: both ends of the slot's range must then
    // agree, and either one is the yaw. A slot of a random spread fails the check inside.
    static std::vector<float> FixedYaws(const Weapon& gun, ShotSectorType type) {
        std::vector<float> out;
        if (const auto* list = gun.GetShotDataInSector(type))
            for (const ProjectileSpawnData& data : *list) {
                EXPECT_FLOAT_EQ(data.minAngle, data.maxAngle);
                out.push_back(data.minAngle);
            }
        return out;
    }
    // The size assertion leaves only this helper, not the calling test. It keeps the loop from
    // indexing past the end of the expected list.
    static void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << i;
    }
    // Any level other than Info fails, so tests that provoke a warning or an error count those
    // lines themselves instead.
    void ExpectNoComplaint() const {
        for (const auto& line : sink.Lines()) EXPECT_EQ(line.level, Engine::Log::Level::Info) << line.message;
    }
    // Counts the shots of all guns together, since the controller keeps a single list. Tests that
    // compare it with a fixed number fire one gun only.
    static int LiveShots() {
        return static_cast<int>(Quor::GameplayController::Instance()->ActiveProjectiles().Size());
    }

    Engine::Log::CaptureSink sink;
    Quor::Combat::Combatant* fighter = nullptr;
};

TEST_F(WeaponFireTest, LayoutsLaySectorsOutAnewForTheirNewTotal) {
    auto& rifle = MakeWeapon<AssaultRifleWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    // Taken by value, so the same sector description serves all three calls while the gun's layout
    // is reworked.
    const ShotSector front = *rifle.GetSectorOfType(ShotSectorType::Front);
    // Shots sit 0.5 apart in a row centred on the gun. Two lie at ±0.25, a third moves them to 0
    // and ±0.5, and a fourth to ±0.25 and ±0.75. Going from an even to an odd count shifts every
    // offset, so adding one shot means laying out the whole sector again.
    rifle.AddShotsOfTypeWithinSector(front, 2);
    ExpectNear(Offsets(rifle, ShotSectorType::Front), {-0.25f, 0.25f});
    rifle.AddShotsOfTypeWithinSector(front, 1);
    ExpectNear(Offsets(rifle, ShotSectorType::Front), {0.0f, -0.5f, 0.5f});
    rifle.AddShotsOfTypeWithinSector(front, 1);
    ExpectNear(Offsets(rifle, ShotSectorType::Front), {-0.25f, 0.25f, -0.75f, 0.75f});

    struct Case {
        int shots;
        std::vector<float> yaws;
    };
    // An even arc divides the sector by one more than the number of shots and leaves both edges
    // free. Over 60°, two shots get steps of 60 / 3 = 20°, so they lie at −30 + 20 = −10 and at
    // 10. One shot gets 60 / 2 = 30° and lies at 0. Asking for no shots gives no slots.
    for (const Case& c : {Case{1, {0.0f}}, Case{2, {-10.0f, 10.0f}}, Case{0, {}}}) {
        SCOPED_TRACE(c.shots);
        // A new gun for each case, because added shots would pile up on the slots of the case
        // before.
        auto& rockets = MakeWeapon<RocketLauncherWeapon>({Sector(ShotSectorType::Front, 60, 120, true)});
        rockets.AddShotsOfTypeWithinSector(*rockets.GetSectorOfType(ShotSectorType::Front), c.shots);
        ExpectNear(FixedYaws(rockets, ShotSectorType::Front), c.yaws);
    }

    Quor::Combat::ShotLayout layout;
    // Calls the layout directly to get the fixed spread. Two shots over 60° are 20° apart as in
    // the even arc, but the first lies on the low edge: −30, then −10. The fan is therefore not
    // centred on the gun's aim.
    ShotLayouts::Shotgun(layout, Sector(ShotSectorType::Front, 60, 120), 2, false, 0.0f);
    std::vector<float> fixed;
    for (const auto& slot : *layout.GetDataInSector(ShotSectorType::Front)) fixed.push_back(slot.minAngle);
    ExpectNear(fixed, {-30.0f, -10.0f});
}

TEST_F(WeaponFireTest, AFixedShotgunSpreadStartsAtTheSectorsLowEdge) {
    auto* copy = Engine::Instantiate(Engine::Content::LoadTemplate("weapons/shotgun"));
    ASSERT_NE(copy, nullptr);
    auto* gun = copy->GetComponent<ShotgunWeapon>();
    ASSERT_NE(gun, nullptr);
    gun->Initialize(*fighter);
    // Built here and not read from the gun, so the expected −30 and 30 do not depend on the angles
    // the template authors.
    const ShotSector sector = Sector(ShotSectorType::Rear, 60, 120);
    // The authored gun spreads at random: every slot spans the whole sector, pushed ±0.3.
    gun->AddShotsOfTypeWithinSector(sector, 5);
    const auto* slots = gun->GetShotDataInSector(ShotSectorType::Rear);
    ASSERT_NE(slots, nullptr);
    ASSERT_EQ(slots->size(), 5u);
    // Checks the range stored in each slot and not a drawn value, so chance cannot change the
    // result.
    for (const auto& slot : *slots) {
        EXPECT_FLOAT_EQ(slot.minAngle, -30.0f);
        EXPECT_FLOAT_EQ(slot.maxAngle, 30.0f);
        EXPECT_FLOAT_EQ(slot.maxForwardDisplacement, 0.3f);
    }
}

TEST_F(WeaponFireTest, TheSpawnerPlacesEachShotTurnedRaisedAndMovedSideways) {
    Quor::Combat::ProjectileSpawner spawner;
    std::vector<Quor::Combat::Projectile*> out;
    spawner.Spawn({}, {0, 0, 1}, out);
    EXPECT_TRUE(out.empty());  // no template, no slots
    spawner.SetProjectile(Engine::Content::LoadTemplate("projectiles/linear_shot"));
    // A template alone spawns nothing: shots come from slots, and none has been added yet.
    spawner.Spawn({}, {0, 0, 1}, out);
    EXPECT_TRUE(out.empty());
    // The first two values are the least and greatest yaw and the last is the sideways
    // displacement. Equal yaws leave nothing to chance, so each place and direction can be
    // compared exactly.
    spawner.AddShotInSector(ShotSectorType::Front, {0, 0, 0, 0});
    spawner.AddShotInSector(ShotSectorType::Front, {0, 0, 0, 0.5f});
    spawner.AddShotInSector(ShotSectorType::Rear, {90, 90, 0, 0});
    // Starts at (1, 0, 2) facing +z. Each front shot comes out 0.5 above that point, and the
    // second one also 0.5 to the right, at x = 1 + 0.5 = 1.5.
    spawner.Spawn({1, 0, 2}, {0, 0, 1}, out);
    ASSERT_EQ(out.size(), 3u);
    std::vector<glm::vec3> positions, forwards;
    for (auto* shot : out) {
        positions.push_back(shot->GetTransform().Position());
        forwards.push_back(shot->GetTransform().Forward());
    }
    // Sectors go in table order: Front (4) before Rear (5).
    EXPECT_NEAR(glm::distance(positions[0], glm::vec3(1, 0.5f, 2)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(forwards[0], glm::vec3(0, 0, 1)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(positions[1], glm::vec3(1.5f, 0.5f, 2)), 0.0f, 1e-4f);
    // A positive yaw turns toward the right.
    EXPECT_NEAR(glm::distance(forwards[2], glm::vec3(1, 0, 0)), 0.0f, 1e-4f);
    // Taking five from a sector that holds one stops at zero and keeps the emptied sector, so
    // HasShotsInSector stays true while the count is 0. Taking from a sector that was never filled
    // must not create it.
    spawner.RemoveShotsFromSector(ShotSectorType::Rear, 5);
    EXPECT_TRUE(spawner.HasShotsInSector(ShotSectorType::Rear));
    EXPECT_EQ(spawner.GetShotCountInSector(ShotSectorType::Rear), 0);
    spawner.RemoveShotsFromSector(ShotSectorType::LeftSide, 1);
    EXPECT_FALSE(spawner.HasShotsInSector(ShotSectorType::LeftSide));
}

// A weapon made after the gains lays out one shot per weapon-ability entry
// (one per tier), and only the kinds it is compatible with.
TEST_F(WeaponFireTest, AWeaponInitialisedLaterLaysOutEveryTierItsOwnerHolds) {
    using Quor::Combat::CombatAbilityType;
    // The gains come before the rifle exists, so it can learn of them only from the fighter in
    // Initialize. A duration of 0 makes an ability lasting; the timed test further down passes 10.
    fighter->AddCombatAbility(CombatAbilityType::SideShotAssaultRifle, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::SideShotAssaultRifle, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::RearShotShotgun, 0.0f, false);
    auto* copy = Engine::Instantiate(Engine::Content::LoadTemplate("weapons/assault_rifle"));
    ASSERT_NE(copy, nullptr);
    auto* rifle = copy->GetComponent<AssaultRifleWeapon>();
    ASSERT_NE(rifle, nullptr);
    rifle->Initialize(*fighter);
    EXPECT_EQ(rifle->Spawner()->GetShotCountInSector(ShotSectorType::LeftSide), 2);
    EXPECT_EQ(rifle->Spawner()->GetShotCountInSector(ShotSectorType::RightSide), 2);
    // The fighter does hold the rear-shot entry, but it belongs to the shotgun and the rifle
    // passes it over.
    EXPECT_EQ(rifle->Spawner()->GetShotCountInSector(ShotSectorType::Rear), 0);
}

TEST_F(WeaponFireTest, ShotAbilitiesAddToTheirSectorsAndMultishotFollowsFromTheOwner) {
    auto* copy = Engine::Instantiate(Engine::Content::LoadTemplate("weapons/assault_rifle"));
    ASSERT_NE(copy, nullptr);
    auto* rifle = copy->GetComponent<AssaultRifleWeapon>();
    ASSERT_NE(rifle, nullptr);
    rifle->Initialize(*fighter);
    rifle->IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 1);
    // One front shot per volley lets the live count below be read as the number of volleys fired.
    rifle->AddShotsOfTypeWithinSector(*rifle->GetSectorOfType(ShotSectorType::Front), 1);
    // Here the gun is initialised and in hand before the gains, the reverse order of the test
    // above, so they must change a layout that already exists.
    fighter->SetCurrentWeapon(*rifle);
    Frames(2);
    using Quor::Combat::CombatAbilityType;
    fighter->AddCombatAbility(CombatAbilityType::SideShotAssaultRifle, 0.0f, false);
    EXPECT_EQ(rifle->Spawner()->GetShotCountInSector(ShotSectorType::LeftSide), 1);
    EXPECT_EQ(rifle->Spawner()->GetShotCountInSector(ShotSectorType::RightSide), 1);
    fighter->AddCombatAbility(CombatAbilityType::MultiShotAssaultRifle, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::MultiShotAssaultRifle, 0.0f, false);
    // Gaining the same ability twice raises the tier to 2 and does not replace the first gain.
    EXPECT_EQ(rifle->MultishotTier(), 2);
    // Also needed for the counts that follow: with side shots left in place, a volley would add
    // three shots and not one.
    fighter->RemoveCombatAbility(CombatAbilityType::SideShotAssaultRifle);
    EXPECT_EQ(rifle->Spawner()->GetShotCountInSector(ShotSectorType::LeftSide), 0);

    // Tier 2: the volley at once, then one 0.15 s and one 0.30 s later from the owner.
    rifle->Trigger({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(LiveShots(), 1);
    // Moving the owner marks the later volleys. The first shot left from x = 0 and flies along z,
    // while the delayed ones must start at x = 3.
    fighter->GetTransform().SetPosition({3, 0, 0});
    std::vector<int> counts;
    // counts[i] holds the number after i + 1 steps, so counts[5] is 6 × 0.02 = 0.12 s. The second
    // volley is due between steps 7 and 8. The third is due at 0.30 s, exactly step 15, where
    // rounding could tip it either way; counts[14] is therefore left out and its neighbours are
    // checked.
    for (int step = 1; step <= 20; ++step) {
        Frames(1, kStep);
        counts.push_back(LiveShots());
    }
    EXPECT_EQ(counts[5], 1);   // 0.12 s
    EXPECT_EQ(counts[7], 2);   // 0.16 s
    EXPECT_EQ(counts[13], 2);  // 0.28 s
    EXPECT_EQ(counts[15], 3);  // 0.32 s
    EXPECT_EQ(counts[19], 3);
    int fromOwner = 0;
    for (const auto& live : Quor::GameplayController::Instance()->ActiveProjectiles().Items())
        if (auto* shot = dynamic_cast<Quor::Combat::Projectile*>(live.Get()))
            if (shot->GetTransform().Position().x > 2.0f) ++fromOwner;
    // Both delayed volleys take the owner's place at the moment they fire, not the place given to
    // Trigger. The limit of 2 separates starts at x = 0 from those at x = 3.
    EXPECT_EQ(fromOwner, 2);
}

TEST_F(WeaponFireTest, ARocketLauncherKeepsItsBurnUntilItsOwnValuesChange) {
    auto& rockets = MakeWeapon<RocketLauncherWeapon>({Sector(ShotSectorType::Front, 60, 120, true)});
    // The general burn and the rockets' own burn add up: 4 + 2 = 6 per second.
    rockets.IncreaseCombatAttribute(CombatantAttributes::BurnDamagePerSecond, CombatantAttributeModType::Flat, 4);
    rockets.IncreaseCombatAttribute(CombatantAttributes::RocketsBurnDamagePerSecond, CombatantAttributeModType::Flat, 2);
    rockets.IncreaseCombatAttribute(CombatantAttributes::RocketsBurnDuration, CombatantAttributeModType::Flat, 3);
    Frames(2);
    EXPECT_EQ(rockets.BurnDamagePerSecond(), 6);
    EXPECT_FLOAT_EQ(rockets.BurnDuration(), 3.0f);
    // The gain goes to the owner and not to the gun, so the burn the gun has worked out stays at 6
    // even after two frames.
    fighter->IncreaseCombatAttribute(CombatantAttributes::RocketsBurnDamagePerSecond, CombatantAttributeModType::Flat, 5);
    Frames(2);
    EXPECT_EQ(rockets.BurnDamagePerSecond(), 6);
    // Damage has no part in the burn; any change to the gun's own values makes it work the burn
    // out again. The owner's 5 is then included: 4 + 2 + 5 = 11.
    rockets.IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 1);
    Frames(2);
    EXPECT_EQ(rockets.BurnDamagePerSecond(), 11);
}

TEST_F(WeaponFireTest, EnemyAttackValuesLayTheFrontVolleyOut) {
    auto* copy = Engine::Instantiate(Engine::Content::LoadTemplate("weapons/enemy_simple_gun"));
    ASSERT_NE(copy, nullptr);
    auto* gun = copy->GetComponent<SimpleWeapon>();
    ASSERT_NE(gun, nullptr);
    gun->Initialize(*fighter);
    Quor::GameApi::DataObjects::Entities::EnemyAttack attack;
    attack.tag = "volley";
    attack.damage = 7;
    attack.speed = 12;
    attack.shotRate = 1;
    attack.numProjectiles = 3;
    // No shots are added by hand in this test. The three front slots come from numProjectiles,
    // along with the tag, damage and speed.
    gun->ApplyEnemyAttackValues(attack);
    Frames(2);
    EXPECT_EQ(gun->AttackTag(), "volley");
    EXPECT_FLOAT_EQ(gun->Speed(), 12.0f);
    EXPECT_EQ(gun->Damage(), 7);
    // Even arc over −30°..30°: 3 shots at −15°, 0°, 15°.
    ExpectNear(FixedYaws(*gun, ShotSectorType::Front), {-15.0f, 0.0f, 15.0f});
    // The caller paces a simple weapon: every trigger fires.
    gun->Trigger({}, {0, 0, 1});
    gun->Trigger({}, {0, 0, 1});
    // Two triggers of three shots each. Both fall in the same frame, so a cooldown taken from
    // shotRate would have held the second back and left 3.
    EXPECT_EQ(LiveShots(), 6);
}

TEST_F(WeaponFireTest, AnAttackSpeedGainReadiesAWeaponThatDoesNotListIt) {
    auto& gun = MakeWeapon<AssaultRifleWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    // Half a shot a second means a cooldown of 2 s. No frame is stepped after the trigger below,
    // so the gun can become ready only through the ability gain.
    gun.IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 0.5f);
    fighter->SetCurrentWeapon(gun);
    Frames(2);
    gun.Trigger({}, {0, 0, 1});
    EXPECT_FALSE(gun.ReadyToFire());
    // A precondition of the test: the gun must not list the ability, or the result would not show
    // that readying ignores the list.
    ASSERT_FALSE(gun.IsCompatibleWithAbility(Quor::Combat::CombatAbilityType::AttackSpeedPlus));
    fighter->AddCombatAbility(Quor::Combat::CombatAbilityType::AttackSpeedPlus, 0.0f, false);
    EXPECT_TRUE(gun.ReadyToFire());
}

// Kept as the game has it: the Harvex's trigger plays the firing sound, then
// its volley plays it once more; each multishot volley plays it once.
TEST_F(WeaponFireTest, AHarvexTriggerStartsItsFiringSoundTwice) {
    Quor::Audio::AudioKvpsConfig table;
    table.clipKvps = {Quor::Audio::ClipKvp{"harvex_fire", std::make_shared<Engine::AudioClip>("fire", 10.0f),
                                           false, 10, 0.0f}};
    auto& sounds = Quor::Audio::SoundManager::Instance();
    sounds.LoadAudioConfig(&table, false, false);
    // The manager has no entry for a sound before its first play, so a missing key reads as zero.
    auto played = [&sounds] {
        auto found = sounds.ConcurrentCountDictionary().find("harvex_fire");
        return found == sounds.ConcurrentCountDictionary().end() ? 0u : found->second;
    };
    auto& gun = MakeWeapon<HarvexWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    Quor::Audio::SfxConfig firing;
    firing.sfxName = "harvex_fire";
    gun.SetSounds(firing, {}, {}, {});
    // A gun from MakeWeapon has no shot template, and without one the volley would spawn nothing.
    gun.SetProjectilePrefab(Engine::Content::LoadTemplate("projectiles/linear_shot"));
    gun.AddShotsOfTypeWithinSector(*gun.GetSectorOfType(ShotSectorType::Front), 1);
    // A bare gun lists no abilities. Multishot has to be listed here, or the gain below would not
    // give it a second volley.
    gun.SetCompatibleAbilities({Quor::Combat::CombatAbilityType::MultiShotAssaultRifle});
    gun.IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 1);
    fighter->SetCurrentWeapon(gun);
    Frames(2);
    gun.Trigger({}, {0, 0, 1});
    EXPECT_EQ(played(), 2u);
    EXPECT_EQ(LiveShots(), 1);
    fighter->AddCombatAbility(Quor::Combat::CombatAbilityType::MultiShotAssaultRifle, 0.0f, true);
    Frames(60, kStep);  // ready again after 1 s
    gun.Trigger({}, {0, 0, 1});
    // The second trigger adds its two plays, 2 + 2 = 4, while the delayed volley is still waiting.
    // Eight steps make 0.16 s, just past its 0.15 s, and bring the fifth play.
    EXPECT_EQ(played(), 4u);
    Frames(8, kStep);  // the multishot volley 0.15 s later
    EXPECT_EQ(played(), 5u);
}

// The power-shot effect under the owner: made anew when the ability is
// gained, at every shot while the owner has a power-shot boost and when the
// weapon is taken in hand; gone when the weapon is put away or the ability lost.
TEST_F(WeaponFireTest, ThePowerShotEffectFollowsTheAbilityTheShotsAndTheWeaponInHand) {
    auto config = std::make_shared<Quor::AbilityConfig>();
    config->powerShotVfxPrefab = Engine::Content::LoadTemplate("effects/auras/power_shot");
    ASSERT_TRUE(config->powerShotVfxPrefab);
    // Set before any gain, since the effect's template is looked up here when it is shown. The
    // controller shares this object, so clearing the template at the end of the test takes effect
    // without setting it again.
    Quor::GameplayController::Instance()->SetAbilityConfig(config);
    using Quor::Combat::CombatAbilityType;
    auto& gun = MakeWeapon<AssaultRifleWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    gun.SetCompatibleAbilities({CombatAbilityType::PowerShot});
    // Differs from the first gun in one way: it does not list the power shot.
    auto& other = MakeWeapon<AssaultRifleWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    gun.IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 10);
    fighter->GetTransform().SetPosition({2, 0, 3});
    fighter->SetCurrentWeapon(gun);
    EXPECT_EQ(gun.PowerShotVfx(), nullptr);  // in hand, but no power shot held

    // Destruction is queued, so a removed effect is still a child of the owner until a frame has
    // run. Leaving out queued objects gives the right number at once, without stepping.
    auto effectsUnderOwner = [this] {
        int live = 0;
        const Engine::Transform& owner = fighter->GetTransform();
        for (std::size_t i = 0; i < owner.ChildCount(); ++i)
            live += owner.GetChild(i)->GetGameObject().IsDestroyQueued() ? 0 : 1;
        return live;
    };
    fighter->AddCombatAbility(CombatAbilityType::PowerShot, 0.0f, true);
    Engine::GameObject* first = gun.PowerShotVfx();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->GetTransform().Parent()->GetGameObject(), &fighter->GetGameObject());
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(2, 0, 3));
    EXPECT_EQ(other.PowerShotVfx(), nullptr);  // the other weapon does not list the power shot
    fighter->AddCombatAbility(CombatAbilityType::PowerShot, 0.0f, true);  // a second tier: made anew
    // The old effect is at most queued for destruction, as no frame has run since. Its address
    // cannot have been used again, so differing pointers prove a new object.
    EXPECT_NE(gun.PowerShotVfx(), first);
    EXPECT_EQ(effectsUnderOwner(), 1);

    // Without a boost on the owner a shot leaves the effect alone, so the boost must be in the
    // combined values before the trigger.
    fighter->IncreaseCombatAttribute(CombatantAttributes::PowerShotBoost, CombatantAttributeModType::Flat, 1);
    Frames(2);
    Engine::GameObject* beforeShot = gun.PowerShotVfx();
    gun.Trigger({}, {0, 0, 1});
    EXPECT_NE(gun.PowerShotVfx(), beforeShot);
    EXPECT_EQ(effectsUnderOwner(), 1);

    // The second gun does not list the power shot and got no effect from the gain, yet it shows
    // one now. Taking a weapon up goes by what the owner holds; a gain goes by the gun's list.
    fighter->SetCurrentWeapon(other);  // put away: its effect goes; the one taken up shows its own
    EXPECT_EQ(gun.PowerShotVfx(), nullptr);
    EXPECT_NE(other.PowerShotVfx(), nullptr);
    EXPECT_EQ(effectsUnderOwner(), 1);
    fighter->SetCurrentWeapon(gun);  // taken in hand again with the power shot held
    EXPECT_NE(gun.PowerShotVfx(), nullptr);
    EXPECT_EQ(other.PowerShotVfx(), nullptr);
    EXPECT_EQ(effectsUnderOwner(), 1);
    // Two tiers are held, and losing one already removes the effect although the other remains.
    fighter->RemoveCombatAbility(CombatAbilityType::PowerShot);  // any loss of a tier takes it away
    EXPECT_EQ(gun.PowerShotVfx(), nullptr);
    fighter->RemoveCombatAbility(CombatAbilityType::PowerShot);
    // Carries out the queued destructions, so the plain child count can be used to show that
    // nothing is left under the owner.
    Frames(1);
    EXPECT_EQ(fighter->GetTransform().ChildCount(), 0u);

    // Without a template in the configuration nothing is shown.
    config->powerShotVfxPrefab = nullptr;
    // The same gain showed an effect at the start of the test; only the template in the shared
    // configuration is gone.
    fighter->AddCombatAbility(CombatAbilityType::PowerShot, 0.0f, true);
    EXPECT_EQ(gun.PowerShotVfx(), nullptr);
}

namespace {
// Makes the fighter the hero for its abilities' requirement checks.
class HeroMarker : public Engine::Component, public Quor::Combat::IAbilityHero {
public:
    // No launcher is reported, as the requirement tested here concerns the weapon type alone.
    Quor::Weapons::Launchers::PlayerLauncherType EquippedLauncherType() const override {
        return Quor::Weapons::Launchers::PlayerLauncherType::None;
    }
};
}  // namespace

TEST_F(WeaponFireTest, TakingUpAWeaponShowsNoPowerShotEffectForASuspendedPowerShot) {
    using Quor::Combat::CombatAbilityType;
    auto config = std::make_shared<Quor::AbilityConfig>();
    config->powerShotVfxPrefab = Engine::Content::LoadTemplate("effects/auras/power_shot");
    Quor::GameplayController::Instance()->SetAbilityConfig(config);
    // A table separate from config, which only brings the effect template. Its single row ties the
    // power shot to a shotgun. The ability data points at this table and is itself installed by
    // address, so both locals must last until the final check.
    Quor::AbilityConfig rows;
    rows.abilityData.resize(1);
    rows.abilityData[0].type = CombatAbilityType::PowerShot;
    rows.abilityData[0].requiredWeaponType = Quor::Weapons::PlayerWeaponType::Shotgun;
    Quor::Combat::CombatAbilityData data(&rows);
    Quor::Combat::CombatAbilityData::Install(&data);
    fighter->GetGameObject().AddComponent<HeroMarker>();

    auto& gun = MakeWeapon<AssaultRifleWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    gun.SetCompatibleAbilities({CombatAbilityType::PowerShot});
    auto& other = MakeWeapon<AssaultRifleWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    // An assault rifle is put in hand first, so the shotgun requirement is unmet at the moment of
    // the gain and the ability is held without being active.
    fighter->SetCurrentWeapon(other);
    fighter->AddCombatAbility(CombatAbilityType::PowerShot, 0.0f, true);  // suspended: no shotgun in hand
    EXPECT_EQ(gun.PowerShotVfx(), nullptr);
    fighter->SetCurrentWeapon(gun);
    // This gun lists the power shot and its owner holds it, which is enough for an effect in the
    // test before. The suspension is the only thing that keeps it away here.
    EXPECT_EQ(gun.PowerShotVfx(), nullptr);
}

// A power shot from a timed power-up charges the shots as a lasting one does:
// its effect shows when it is gained and again whenever the weapon is taken up.
TEST_F(WeaponFireTest, ATimedPowerShotShowsItsEffectOnTheGainAndWhenTheWeaponIsTakenUpAgain) {
    using Quor::Combat::CombatAbilityType;
    auto config = std::make_shared<Quor::AbilityConfig>();
    config->powerShotVfxPrefab = Engine::Content::LoadTemplate("effects/auras/power_shot");
    // A missing template would also leave the effect null, so it is ruled out before the effect is
    // looked for.
    ASSERT_TRUE(config->powerShotVfxPrefab);
    Quor::GameplayController::Instance()->SetAbilityConfig(config);
    auto& gun = MakeWeapon<AssaultRifleWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    gun.SetCompatibleAbilities({CombatAbilityType::PowerShot});
    auto& other = MakeWeapon<AssaultRifleWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    fighter->SetCurrentWeapon(gun);
    // Ten seconds of power shot, and no frame is stepped afterwards, so it cannot run out between
    // the checks.
    fighter->AddCombatAbility(CombatAbilityType::PowerShot, 10.0f, true);
    EXPECT_NE(gun.PowerShotVfx(), nullptr);
    fighter->SetCurrentWeapon(other);
    EXPECT_EQ(gun.PowerShotVfx(), nullptr);
    fighter->SetCurrentWeapon(gun);
    EXPECT_NE(gun.PowerShotVfx(), nullptr);
}

// Kept as the game has it: a shot's damage is the rounded combined Damage,
// so the power-shot charge reaches the shot only through its knockback.
TEST_F(WeaponFireTest, ThePowerShotChargeReachesTheShotOnlyThroughItsKnockback) {
    auto& gun = MakeWeapon<RocketLauncherWeapon>({Sector(ShotSectorType::Front, 60, 120, true)});
    gun.SetProjectilePrefab(Engine::Content::LoadTemplate("projectiles/rocket_shot"));
    gun.AddShotsOfTypeWithinSector(*gun.GetSectorOfType(ShotSectorType::Front), 1);
    gun.IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 10);
    gun.IncreaseCombatAttribute(CombatantAttributes::WeaponKnockback, CombatantAttributeModType::Flat, 2);
    // Ten shots a second make a cooldown of 0.1 s, so the second trigger is held back by the
    // charge time the test waits for and not by the gun.
    gun.IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 10);
    fighter->IncreaseCombatAttribute(CombatantAttributes::PowerShotBoost, CombatantAttributeModType::Flat, 1);
    fighter->SetCurrentWeapon(gun);
    Frames(2);
    gun.Trigger({}, {0, 0, 1});  // resets the charge
    Frames(125, kStep);          // half of the 5 s charge
    ASSERT_NEAR(gun.PowerShotFraction(), 0.5f, 0.01f);
    // The gun's own figure includes the charge: 10 × (1 + 1 × 0.5) = 15. Rounding absorbs the
    // tolerance above, since a fraction of 0.49 gives 14.9 and still reads 15.
    ASSERT_EQ(gun.Damage(), 15);
    gun.Trigger({}, {0, 0, 1});
    // Volley holds the shots of the latest spawn, so its front is the charged shot and not the one
    // from the first trigger.
    ASSERT_EQ(gun.Volley().size(), 1u);
    const Quor::Combat::Projectile& shot = *gun.Volley().front();
    // The shot carries 10, the value without the charge, although the gun reports 15.
    EXPECT_EQ(shot.Damage(), 10);
    // Knockback 2 × boost 1 × fraction 0.5 = 1. The fraction may be off by 0.01, which the
    // knockback of 2 doubles to the 0.02 allowed here.
    EXPECT_NEAR(shot.SplashKnockback(), 2.0f * 1.0f * 0.5f, 0.02f);
}

TEST_F(WeaponFireTest, AnAttackSpeedNotAboveZeroLeavesTheWeaponUnableToFireAndIsLoggedOnce) {
    auto& gun = MakeWeapon<AssaultRifleWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    gun.SetProjectilePrefab(Engine::Content::LoadTemplate("projectiles/linear_shot"));
    gun.AddShotsOfTypeWithinSector(*gun.GetSectorOfType(ShotSectorType::Front), 1);
    // No attack speed is ever added, so the combined value stays at zero while the gun settles.
    Frames(2);
    // A new gun starts out ready, so the first shot still leaves. The missing speed shows only
    // afterwards, when the cooldown makes no progress.
    gun.Trigger({}, {0, 0, 1});
    EXPECT_EQ(LiveShots(), 1);
    // 50 × 0.02 = 1 s. A warning repeated on each frame would push the count below far above one.
    Frames(50, kStep);
    EXPECT_FALSE(gun.ReadyToFire());
    EXPECT_FLOAT_EQ(gun.ShotCooldownPercent(), 0.0f);
    int warnings = 0;
    for (const auto& line : sink.Lines()) warnings += line.level == Engine::Log::Level::Warning;
    EXPECT_EQ(warnings, 1);
}

TEST_F(WeaponFireTest, AWeaponWithoutAShotTemplateLogsOnceAndSpawnsNothing) {
    auto& gun = MakeWeapon<AssaultRifleWeapon>({Sector(ShotSectorType::Front, 90, 90)});
    gun.AddShotsOfTypeWithinSector(*gun.GetSectorOfType(ShotSectorType::Front), 1);
    // Calls the spawn step directly, past the readiness check in Trigger, so both calls reach the
    // missing template and the single error covers the two.
    gun.SpawnProjectiles({}, {0, 0, 1});
    gun.SpawnProjectiles({}, {0, 0, 1});
    EXPECT_TRUE(gun.Volley().empty());
    EXPECT_EQ(LiveShots(), 0);
    int errors = 0;
    for (const auto& line : sink.Lines()) errors += line.level == Engine::Log::Level::Error;
    EXPECT_EQ(errors, 1);
}

TEST_F(WeaponFireTest, TenGrenadesGoEightWaysAndTheirMarkersLastTheirFlight) {
    auto* copy = Engine::Instantiate(Engine::Content::LoadTemplate("weapons/enemy_grenade_gun"));
    ASSERT_NE(copy, nullptr);
    auto* gun = copy->GetComponent<GrenadeWeapon>();
    ASSERT_NE(gun, nullptr);
    gun->Initialize(*fighter);
    gun->AddShotsOfTypeWithinSector(*gun->GetSectorOfType(ShotSectorType::Front), 1);
    Frames(2);
    // Asks for more than there are directions. The throw stops at eight, so two of the ten are
    // dropped and no direction is used twice.
    gun->SetGrenadesPerTrigger(10);
    gun->Trigger({0, 0, 0}, {0, 0, 1});
    // A reference to the controller's own list, so it is read through before frames run and shots
    // leave it.
    const auto& live = Quor::GameplayController::Instance()->ActiveProjectiles().Items();
    ASSERT_EQ(live.size(), 8u);
    std::set<int> directions;
    float longest = 0.0f;
    for (const auto& item : live) {
        auto* shot = dynamic_cast<Quor::Combat::Projectile*>(item.Get());
        ASSERT_NE(shot, nullptr);
        const glm::vec3 landing = shot->TargetInitPosition();
        const float distance = glm::length(landing - shot->GetTransform().Position());
        // Time of flight is distance over speed, with 0.1 s added. The slowest grenade decides how
        // long the test waits for the markers.
        longest = std::max(longest, distance / shot->Speed() + 0.1f);
        // Numbers the landing directions in steps of 45°. atan2 gives −180 to 180, so the quotient
        // runs from −4 to 4; adding 8 keeps it positive and the remainder folds both ends
        // together. For example −90° gives −2 + 8 = 6, and ±180° gives 4 or 12, both ending as 4.
        directions.insert(static_cast<int>(std::lround(glm::degrees(std::atan2(landing.z, landing.x)) / 45.0f + 8)) % 8);
    }
    EXPECT_EQ(directions.size(), 8u);
    // A marker queued for destruction counts as gone, though the world may still find it.
    auto countMarkers = [] {
        std::vector<Quor::TargetedAreaIndicator*> markers;
        Engine::World::Get().FindObjectsOfType(markers);
        int count = 0;
        for (auto* marker : markers) count += !marker->GetGameObject().IsDestroyQueued();
        return count;
    };
    EXPECT_EQ(countMarkers(), 8);
    // Rounds the flight up to whole steps and adds two for the markers to go. A flight of 0.95 s
    // is 47.5 steps, so 48 + 2 = 50 frames.
    Frames(static_cast<int>(std::ceil(longest / kStep)) + 2, kStep);
    EXPECT_EQ(countMarkers(), 0);
}

TEST_F(WeaponFireTest, EveryAuthoredWeaponFiresOnceWithoutAComplaint) {
    int fired = 0;
    // Looks at this folder alone and not its subfolders. The order is unspecified, which does no
    // harm because each gun is judged by its own growth in live shots.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QUOR_CONTENT_DIR) + "/weapons")) {
        if (entry.path().extension() != ".json") continue;
        const std::string path = "weapons/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate(path));
        ASSERT_NE(copy, nullptr);
        auto* gun = copy->GetComponent<Weapon>();
        // A template without a Weapon only has to copy; it is not counted as fired.
        if (!gun) continue;
        gun->Initialize(*fighter);
        gun->IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 1);
        gun->IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 1);
        // Guns without a front sector are left as they are. The others need slots here, as the
        // number per shot is not laid out by Initialize.
        if (const ShotSector* front = gun->GetSectorOfType(ShotSectorType::Front))
            gun->AddShotsOfTypeWithinSector(*front, gun->ProjectilesPerShot());
        Frames(2);
        // Shots of the guns before remain in the list, so the comparison starts from the present
        // number.
        const std::size_t before = Quor::GameplayController::Instance()->ActiveProjectiles().Size();
        gun->Trigger(fighter->GetTransform().Position(), {0, 0, 1});
        // A toggle gun's trigger starts it: it fires from the next step until stopped.
        if (gun->IsToggle()) {
            Frames(1, kStep);
            gun->StopFiring();
        }
        EXPECT_GT(Quor::GameplayController::Instance()->ActiveProjectiles().Size(), before);
        ++fired;
    }
    // A lower limit leaves room for new guns and still fails if the folder yields hardly any.
    EXPECT_GE(fired, 6);
    // 0.4 s more lets follow-up shots and effects log their complaints before the sink is read.
    Frames(20, kStep);
    ExpectNoComplaint();
}

}  // namespace
