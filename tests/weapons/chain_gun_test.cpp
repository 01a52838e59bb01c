// The chain gun on its own, bound to a plain fighter on a manual clock: the
// spin-up, the shots it paces itself, the heat and its cooling, the four
// sounds at every change of state, and the model's barrels. The hero's
// movement flag comes from a stand-in the tests flip.

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/prop_health_provider.h"
#include "engine/content/content.h"
#include "engine/content/content_root.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "launch/core_content.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "weapons/kinds/chain_gun_model.h"
#include "weapons/kinds/chain_gun_weapon.h"
#include "weapons/kinds/i_hero_motion.h"
#include "weapons/projectiles/projectile.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Quor::Combat::CombatAbilityType;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Combat::ShotSectorType;
using Quor::Weapons::ChainGunWeapon;
using State = ChainGunWeapon::ChainGunState;

constexpr float kStep = 0.02f;
const char* const kSounds[] = {"chain_gun_in", "chain_gun_out", "chain_gun_loop", "chain_gun_overheat"};

// The hero's movement flag, set by the test.
class StandInMotion final : public Quor::Weapons::IHeroMotion {
public:
    bool IsMoving(const Quor::Combat::Combatant&) const override { return moving; }
    bool moving = false;
};

class ChainGunTest : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        Quor::Weapons::IHeroMotion::Install(&motion);
        SetStep(kStep);
        Engine::GameObject::Create("GameplayController")
            .AddComponent<Quor::GameplayController>()
            .SetAbilityConfig(std::make_shared<Quor::AbilityConfig>());
        // Long clips, so that only the gun ends them.
        for (const char* key : kSounds)
            sounds.clipKvps.push_back(
                Quor::Audio::ClipKvp{key, std::make_shared<Engine::AudioClip>(key, 100.0f), false, 5, 0.0f});
        sounds.clipKvps.push_back(
            Quor::Audio::ClipKvp{"gun_fire", std::make_shared<Engine::AudioClip>("fire", 100.0f), false, 5, 0.0f});
        Quor::Audio::SoundManager::Instance().LoadAudioConfig(&sounds, false, false);

        auto& owner = Engine::GameObject::Create("Hero");
        owner.SetActive(false);
        owner.SetTag("Player");
        Quor::Combat::HealthData data;
        data.maxHealth = 100;
        owner.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
        owner.AddComponent<Quor::Combat::Health>();
        fighter = &owner.AddComponent<Quor::Combat::Combatant>();
        fighter->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Player);
        owner.SetActive(true);
    }

    void SetStep(float step) {
        step_ = step;
        Engine::Time::SetFixedDeltaTime(step);
    }
    void Steps(int count) { Frames(count, step_); }

    // The authored chain gun at `rate` shots a second, one front shot per volley.
    ChainGunWeapon& AuthoredGun(float rate = 2.0f) {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate("weapons/chain_gun"));
        EXPECT_NE(copy, nullptr);
        auto* gun = copy->GetComponent<ChainGunWeapon>();
        EXPECT_NE(gun, nullptr);
        Bind(*gun, rate);
        return *gun;
    }
    // A chain gun built in code, without a model, with the four sounds.
    ChainGunWeapon& BareGun(float rate = 2.0f) {
        auto& gun = Engine::GameObject::Create("BareGun").AddComponent<ChainGunWeapon>();
        gun.SetSpinSounds(Sfx("chain_gun_in"), Sfx("chain_gun_out"), Sfx("chain_gun_loop"), Sfx("chain_gun_overheat"));
        gun.SetProjectilePrefab(Engine::Content::LoadTemplate("projectiles/linear_shot"));
        Quor::Combat::ShotSector front;
        front.sectorType = ShotSectorType::Front;
        front.minAngle = front.maxAngle = 90.0f;
        gun.SetShotSectors({front});
        Bind(gun, rate);
        return gun;
    }
    void Bind(ChainGunWeapon& gun, float rate) {
        gun.Initialize(*fighter);
        gun.AddShotsOfTypeWithinSector(*gun.GetSectorOfType(ShotSectorType::Front), 1);
        gun.IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, rate);
        fighter->SetCurrentWeapon(gun);
        gun.Show();  // in hand, as the hero shows it: the sounds play on the model copy
        Frames(2);   // the totals after the frame of the change
    }
    static Quor::Audio::SfxConfig Sfx(const std::string& name) {
        Quor::Audio::SfxConfig config;
        config.sfxName = name;
        return config;
    }
    void Trigger(ChainGunWeapon& gun) { gun.Trigger({}, {0, 0, 1}); }

    // Sounds of that key playing on the object.
    static bool PlayingOn(const std::string& key, const Engine::GameObject& source) {
        auto& manager = Quor::Audio::SoundManager::Instance();
        return manager.FindPlayingSfx(key, Quor::Audio::SoundManager::SourceId(source)) != nullptr;
    }
    // Sounds of that key playing anywhere.
    static unsigned Playing(const std::string& key) {
        const auto& counts = Quor::Audio::SoundManager::Instance().ConcurrentCountDictionary();
        auto found = counts.find(key);
        return found == counts.end() ? 0u : found->second;
    }
    static int Heat(const ChainGunWeapon& gun) {
        return static_cast<int>(std::lround(gun.NormalizedOverheat() * static_cast<float>(gun.MaxTicks())));
    }
    static int LiveShots() {
        return static_cast<int>(Quor::GameplayController::Instance()->ActiveProjectiles().Size());
    }
    // Steps until the next shot, seen as a step that raises the heat (a shot
    // restarts the cooling wait, so no tick is lost in its step); the number
    // of steps taken, -1 after `limit`.
    int StepsToNextShot(ChainGunWeapon& gun, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            const int before = Heat(gun);
            Steps(1);
            if (Heat(gun) > before || gun.ChainState() == State::Overheat) return i;
        }
        return -1;
    }

    Engine::Log::CaptureSink sink;
    StandInMotion motion;
    Quor::Audio::AudioKvpsConfig sounds;
    Quor::Combat::Combatant* fighter = nullptr;
    float step_ = kStep;
};

TEST_F(ChainGunTest, TheSixtyFifthShotAtTheDefaultRateOverheats) {
    auto& gun = AuthoredGun();
    ASSERT_EQ(gun.MaxTicks(), 65);
    Trigger(gun);
    EXPECT_EQ(gun.ChainState(), State::SpinUp);
    // The first shot leaves on the next physics step.
    Steps(1);
    EXPECT_EQ(Heat(gun), 1);
    EXPECT_EQ(gun.Volley().size(), 1u);
    int shots = 1;
    while (gun.ChainState() != State::Overheat && shots < 100) {
        const int steps = StepsToNextShot(gun);
        ASSERT_GT(steps, 0);
        ++shots;
        // Every 0.5 s, within a step; the heat never dropped in between.
        EXPECT_NEAR(steps * kStep, 0.5f, kStep + 1e-4f) << shots;
        if (gun.ChainState() != State::Overheat) {
            EXPECT_EQ(Heat(gun), shots);
        }
    }
    EXPECT_EQ(shots, 65);
    EXPECT_FLOAT_EQ(gun.NormalizedOverheat(), 1.0f);
    // Overheated, it neither fires nor starts again.
    Trigger(gun);
    Steps(55);
    EXPECT_EQ(gun.ChainState(), State::Overheat);
    EXPECT_EQ(Heat(gun), 64);
}

// A shot restarts the wait for the next tick of cooling, so a gun firing more
// often than once per downTickTime never loses heat.
TEST_F(ChainGunTest, ShotsFasterThanTheDownTickTimeNeverCool) {
    struct Case {
        float rate;
        float downTickTime;
        std::vector<int> heatAtShots;  // right after each of the first shots
    };
    const std::vector<Case> cases = {
        {2.0f, 1.0f, {1, 2, 3, 4, 5, 6}},    // 0.5 s between shots
        {4.0f, 0.3f, {1, 2, 3, 4, 5, 6}},    // 0.25 s
        {1.25f, 0.9f, {1, 2, 3, 4, 5, 6}},   // 0.8 s
        {1.0f, 0.9f, {1, 1, 1, 1, 1, 1}},    // 1 s: each tick is gone before the next shot
        {0.4f, 1.0f, {1, 1, 1, 1, 1, 1}},    // 2.5 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        auto& gun = BareGun(c.rate);
        gun.SetHeat(0.1f, 65, c.downTickTime, 1.0f);
        Trigger(gun);
        std::vector<int> heat;
        for (std::size_t i = 0; i < c.heatAtShots.size(); ++i) {
            ASSERT_GT(StepsToNextShot(gun), 0) << i;
            heat.push_back(Heat(gun));
        }
        EXPECT_EQ(heat, c.heatAtShots);
        Engine::Destroy(gun.GetGameObject());
        Frames(1);
    }
}

// Overheated, the heat falls one tick per overheatDownTickTime down to 0;
// then the gun is idle and its overheat sound is stopped.
TEST_F(ChainGunTest, AnOverheatedGunCoolsToIdleAtItsOwnRate) {
    auto& gun = AuthoredGun(10.0f);
    gun.SetHeat(0.1f, 3, 1.0f, 0.5f);
    Trigger(gun);
    Steps(30);
    ASSERT_EQ(gun.ChainState(), State::Overheat);
    EXPECT_EQ(Heat(gun), 3);
    const Engine::GameObject& model = *gun.WeaponModel();
    EXPECT_TRUE(PlayingOn("chain_gun_overheat", model));
    int steps = 0;
    std::vector<int> heat;
    std::vector<int> changedAt;
    while (gun.ChainState() == State::Overheat && steps < 500) {
        Steps(1);
        ++steps;
        if (heat.empty() || heat.back() != Heat(gun)) {
            heat.push_back(Heat(gun));
            changedAt.push_back(steps);
        }
    }
    EXPECT_EQ(heat, (std::vector<int>{3, 2, 1, 0}));
    // One tick every 0.5 s, not every downTickTime of 1 s.
    ASSERT_EQ(changedAt.size(), 4u);
    EXPECT_NEAR((changedAt[2] - changedAt[1]) * kStep, 0.5f, kStep + 1e-4f);
    EXPECT_NEAR((changedAt[3] - changedAt[2]) * kStep, 0.5f, kStep + 1e-4f);
    EXPECT_EQ(gun.ChainState(), State::Idle);
    EXPECT_FALSE(PlayingOn("chain_gun_overheat", model));
    EXPECT_FLOAT_EQ(gun.SpinUpPercent(), 0.0f);
}

// The sounds after each change of state: what is playing on the model copy.
TEST_F(ChainGunTest, EachChangeOfStateStartsAndStopsItsOwnSounds) {
    auto& gun = AuthoredGun(10.0f);
    gun.SetHeat(1.0f, 1000, 1.0f, 0.25f);
    const Engine::GameObject& model = *gun.WeaponModel();
    struct Expected {
        State state;
        bool in, out, loop, overheat;
    };
    auto expect = [&](const char* when, const Expected& e) {
        SCOPED_TRACE(when);
        EXPECT_EQ(gun.ChainState(), e.state);
        EXPECT_EQ(PlayingOn("chain_gun_in", model), e.in);
        EXPECT_EQ(PlayingOn("chain_gun_out", model), e.out);
        EXPECT_EQ(PlayingOn("chain_gun_loop", model), e.loop);
        EXPECT_EQ(PlayingOn("chain_gun_overheat", model), e.overheat);
    };
    auto stopAll = [&] {
        for (const char* key : kSounds) Quor::Audio::SoundManager::Instance().StopSfx(key, model);
        for (const char* key : kSounds) ASSERT_EQ(Playing(key), 0u) << key;
    };

    Trigger(gun);
    expect("spin-up", {State::SpinUp, true, false, false, false});
    Steps(52);
    expect("full speed", {State::FullSpeed, false, false, true, false});
    // Kept as the game has it: StopFiring stops no sound itself.
    gun.StopFiring();
    expect("stopped at full speed", {State::Idle, false, true, true, false});

    stopAll();
    Trigger(gun);
    Steps(52);
    ASSERT_EQ(gun.ChainState(), State::FullSpeed);
    motion.moving = true;
    Steps(1);
    expect("moved at full speed", {State::Idle, false, true, false, false});
    EXPECT_FLOAT_EQ(gun.SpinUpPercent(), 0.0f);

    motion.moving = false;
    stopAll();
    Trigger(gun);
    Steps(10);
    expect("in the spin-up", {State::SpinUp, true, false, false, false});
    motion.moving = true;
    Steps(1);
    expect("moved in the spin-up", {State::Idle, false, true, false, false});

    // Five more shots overheat it, before it reaches full speed.
    motion.moving = false;
    stopAll();
    gun.SetHeat(1.0f, Heat(gun) + 5, 1.0f, 0.25f);
    Trigger(gun);
    Steps(30);
    expect("overheated in the spin-up", {State::Overheat, false, false, false, true});
    motion.moving = true;
    Steps(5);
    expect("moving while overheated", {State::Overheat, false, false, false, true});
    motion.moving = false;

    // Kept as the game has it: StopFiring ends the overheat at once; the
    // overheat sound stops on the next step and the heat left cools at the
    // normal rate (one tick a second here, not four).
    const int heat = Heat(gun);
    gun.StopFiring();
    expect("stopped overheated", {State::Idle, false, true, false, true});
    Steps(1);
    expect("a step later", {State::Idle, false, true, false, false});
    Steps(49);
    EXPECT_EQ(Heat(gun), heat - 1);
}

TEST_F(ChainGunTest, StopFiringWhileIdlePlaysNothing) {
    auto& gun = AuthoredGun();
    gun.StopFiring();
    Steps(5);
    gun.StopFiring();
    EXPECT_EQ(gun.ChainState(), State::Idle);
    for (const char* key : kSounds) EXPECT_EQ(Playing(key), 0u) << key;
}

TEST_F(ChainGunTest, TriggerWhileSpinningChangesNothing) {
    SetStep(1.0f / 32.0f);
    for (const State at : {State::SpinUp, State::FullSpeed}) {
        SCOPED_TRACE(static_cast<int>(at));
        auto& gun = AuthoredGun(4.0f);
        Trigger(gun);
        Steps(at == State::SpinUp ? 16 : 40);
        ASSERT_EQ(gun.ChainState(), at);
        const float percent = gun.SpinUpPercent();
        const bool ready = gun.ReadyToFire();
        const int heat = Heat(gun);
        const unsigned in = Playing("chain_gun_in");
        const unsigned loop = Playing("chain_gun_loop");
        Trigger(gun);
        Trigger(gun);
        EXPECT_EQ(gun.ChainState(), at);
        EXPECT_FLOAT_EQ(gun.SpinUpPercent(), percent);
        EXPECT_EQ(gun.ReadyToFire(), ready);
        EXPECT_EQ(Heat(gun), heat);
        EXPECT_EQ(Playing("chain_gun_in"), in);
        EXPECT_EQ(Playing("chain_gun_loop"), loop);
        if (at == State::SpinUp) {
            // The spin-up goes on from where it was: full speed 1 s after the first trigger.
            Steps(15);
            EXPECT_EQ(gun.ChainState(), State::SpinUp);
            Steps(1);
            EXPECT_EQ(gun.ChainState(), State::FullSpeed);
        }
        Engine::Destroy(gun.GetGameObject());
        Frames(1);
    }
}

// SpinUpTime = spinUpTime × (1 − SpinUpReduction); steps of 1/32 s land on it exactly.
TEST_F(ChainGunTest, SpinUpReductionShortensTheSpinUp) {
    SetStep(1.0f / 32.0f);
    struct Case {
        float reduction;
        float spinUpTime;
        int stepsToFullSpeed;
    };
    for (const Case& c : {Case{0.0f, 1.0f, 32}, Case{0.25f, 0.75f, 24}, Case{0.5f, 0.5f, 16},
                          Case{1.0f, 0.0f, 1}, Case{1.5f, -0.5f, 1}}) {
        SCOPED_TRACE(c.reduction);
        auto& gun = BareGun();
        fighter->IncreaseCombatAttribute(CombatantAttributes::SpinUpReduction, CombatantAttributeModType::Flat,
                                         c.reduction);
        Frames(2);
        EXPECT_FLOAT_EQ(gun.SpinUpTime(), c.spinUpTime);
        Trigger(gun);
        int steps = 0;
        while (gun.ChainState() == State::SpinUp && steps < 100) {
            Steps(1);
            ++steps;
            // No reduction of 1 or more divides by zero.
            EXPECT_TRUE(std::isfinite(gun.SpinUpPercent()));
        }
        EXPECT_EQ(steps, c.stepsToFullSpeed);
        EXPECT_EQ(gun.ChainState(), State::FullSpeed);
        EXPECT_FLOAT_EQ(gun.SpinUpPercent(), 1.0f);
        fighter->DecreaseCombatAttribute(CombatantAttributes::SpinUpReduction, CombatantAttributeModType::Flat,
                                         c.reduction);
        Engine::Destroy(gun.GetGameObject());
        Frames(2);
    }
}

// A reduction that reaches 1 in the middle of a spin-up leaves nothing to
// divide by: the spin reads as complete and the barrels stay finite.
TEST_F(ChainGunTest, AReductionReachingOneMidSpinKeepsTheBarrelsFinite) {
    auto& gun = AuthoredGun();
    Engine::GameObject* barrels = gun.ChainGunModel()->SpinnableBarrels();
    Trigger(gun);
    Steps(10);
    ASSERT_EQ(gun.ChainState(), State::SpinUp);
    fighter->IncreaseCombatAttribute(CombatantAttributes::SpinUpReduction, CombatantAttributeModType::Flat, 1.0f);
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        EXPECT_TRUE(std::isfinite(gun.SpinUpPercent())) << i;
        const glm::quat turned = barrels->GetTransform().LocalRotation();
        EXPECT_TRUE(std::isfinite(turned.w) && std::isfinite(turned.z)) << i;
    }
    EXPECT_EQ(gun.ChainState(), State::FullSpeed);
}

// Without a chain-gun model only the barrels stop: the gun spins up, fires and
// overheats alike, and its sounds play on the model copy or, with none, on itself.
TEST_F(ChainGunTest, WithoutAModelOnlyTheBarrelsStop) {
    enum class Model { ChainGun, Plain, None };
    struct Seen {
        std::vector<State> states;
        std::vector<int> heat;
    };
    std::vector<Seen> seen;
    for (const Model kind : {Model::ChainGun, Model::Plain, Model::None}) {
        SCOPED_TRACE(static_cast<int>(kind));
        ChainGunWeapon& gun = kind == Model::None ? BareGun(10.0f) : AuthoredGun(10.0f);
        gun.SetHeat(1.0f, 20, 1.0f, 1.0f);
        Engine::GameObject* barrels = nullptr;
        if (kind != Model::None) {
            ASSERT_NE(gun.ChainGunModel(), nullptr);
            barrels = gun.ChainGunModel()->SpinnableBarrels();
            ASSERT_NE(barrels, nullptr);
        }
        if (kind == Model::Plain) {
            Engine::Destroy(*gun.ChainGunModel());
            Frames(1);
            ASSERT_EQ(gun.ChainGunModel(), nullptr);
        }
        const Engine::GameObject& source = kind == Model::None ? gun.GetGameObject() : *gun.WeaponModel();
        Trigger(gun);
        EXPECT_TRUE(PlayingOn("chain_gun_in", source));
        Seen run;
        int turns = 0;
        for (int i = 0; i < 150; ++i) {
            const glm::quat before = barrels ? barrels->GetTransform().LocalRotation() : glm::quat();
            Steps(1);
            run.states.push_back(gun.ChainState());
            run.heat.push_back(Heat(gun));
            if (barrels && barrels->GetTransform().LocalRotation() != before) ++turns;
        }
        EXPECT_EQ(gun.ChainState(), State::Overheat);
        EXPECT_TRUE(PlayingOn("chain_gun_overheat", source));
        seen.push_back(run);
        // The barrels turn on every spinning step (the one that overheats
        // included), and only on the chain-gun model.
        const int spinning = static_cast<int>(std::count_if(run.states.begin(), run.states.end(), [](State state) {
            return state == State::SpinUp || state == State::FullSpeed;
        }));
        EXPECT_GT(spinning, 50);
        EXPECT_EQ(turns, kind == Model::ChainGun ? spinning + 1 : 0);
        Engine::Destroy(gun.GetGameObject());
        Frames(1);
    }
    EXPECT_EQ(seen[1].states, seen[0].states);
    EXPECT_EQ(seen[1].heat, seen[0].heat);
    EXPECT_EQ(seen[2].states, seen[0].states);
    EXPECT_EQ(seen[2].heat, seen[0].heat);
}

// At full speed one step turns the barrels by maxSpinSpeed × step about their own z axis.
TEST_F(ChainGunTest, TheBarrelsTurnAtTheSpinSpeedAboutTheirOwnAxis) {
    auto& gun = AuthoredGun();
    Engine::GameObject* barrels = gun.ChainGunModel()->SpinnableBarrels();
    Trigger(gun);
    Steps(53);
    ASSERT_EQ(gun.ChainState(), State::FullSpeed);
    const glm::quat before = barrels->GetTransform().LocalRotation();
    Steps(1);
    const glm::quat delta = glm::inverse(before) * barrels->GetTransform().LocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(delta)), 2000.0f * kStep, 1e-2f);
    const glm::vec3 axis = glm::axis(delta);
    EXPECT_NEAR(std::abs(axis.z), 1.0f, 1e-4f);
}

// Kept as the game has it: the chain gun's shots skip the base trigger, so
// it plays no firing sound, starts no multishot volleys and never resets the
// power-shot charge.
TEST_F(ChainGunTest, ItsShotsPlayNoFiringSoundStartNoMultishotAndKeepThePowerShotCharge) {
    auto& gun = AuthoredGun(4.0f);
    gun.SetSounds(Sfx("gun_fire"), {}, {}, {});
    ASSERT_TRUE(gun.IsCompatibleWithAbility(CombatAbilityType::MultiShotChaingun));
    fighter->AddCombatAbility(CombatAbilityType::MultiShotChaingun, 0.0f, true);
    ASSERT_EQ(gun.MultishotTier(), 1);
    fighter->IncreaseCombatAttribute(CombatantAttributes::PowerShotBoost, CombatantAttributeModType::Flat, 1);
    Frames(2);
    const float charge = gun.PowerShotFraction();
    Trigger(gun);
    Steps(1);
    ASSERT_EQ(Heat(gun), 1);
    EXPECT_EQ(LiveShots(), 1);
    Steps(10);  // past the 0.15 s of a multishot volley, before the next shot
    EXPECT_EQ(Heat(gun), 1);
    EXPECT_EQ(LiveShots(), 1);
    Steps(45);
    EXPECT_EQ(Heat(gun), 5);
    EXPECT_EQ(Playing("gun_fire"), 0u);
    // 56 steps of charging at 5 s to the full charge.
    EXPECT_GT(gun.PowerShotFraction(), charge + 0.2f);
}

TEST_F(ChainGunTest, AnAttackSpeedGainReadiesTheSpinningGunAtOnce) {
    auto& gun = AuthoredGun(0.5f);
    Trigger(gun);
    Steps(1);
    ASSERT_EQ(Heat(gun), 1);
    EXPECT_FALSE(gun.ReadyToFire());
    fighter->AddCombatAbility(CombatAbilityType::AttackSpeedPlus, 0.0f, true);
    EXPECT_TRUE(gun.ReadyToFire());
    Steps(1);
    EXPECT_EQ(Heat(gun), 2);
}

// The gauge divides by maxTicks: below 1 it reads as 1, logged once.
TEST_F(ChainGunTest, AMaxTicksBelowOneReadsAsOne) {
    for (const int ticks : {0, -3}) {
        SCOPED_TRACE(ticks);
        auto& gun = BareGun();
        gun.SetHeat(0.1f, ticks, 1.0f, 1.0f);
        EXPECT_EQ(gun.MaxTicks(), 1);
        EXPECT_FLOAT_EQ(gun.NormalizedOverheat(), 0.0f);
        Trigger(gun);
        Steps(1);
        EXPECT_EQ(gun.ChainState(), State::Overheat);
        EXPECT_FLOAT_EQ(gun.NormalizedOverheat(), 1.0f);
        int warnings = 0;
        for (const auto& line : sink.Lines())
            if (line.message.find("maxTicks " + std::to_string(ticks)) != std::string::npos) ++warnings;
        EXPECT_EQ(warnings, 1);
        Engine::Destroy(gun.GetGameObject());
        Frames(1);
    }
}

}  // namespace
