// The hero's presentation: the warnings of PlayerSfx on the hits that cross
// their lines, the effects of PlayerFx, the footstep events of the run clip,
// the intro's signals on PlayerIntro, and the overheat bar under the hero.
#include "combat_fixture.h"

#include "combat/combat_damage.h"
#include "core/gameplay_events.h"
#include "core/mode_type.h"
#include "core/pool_manager.h"
#include "enemies/swipe_collider_visual_components.h"
#include "engine/anim/animator.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/content/registry.h"
#include "engine/cutscene/cutscene_player.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_game_mode.h"
#include "gameplay/room_stand_in_mode.h"
#include "hero/player/player_fx.h"
#include "hero/player/player_intro.h"
#include "hero/player/player_sfx.h"
#include "launch/core_content.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_kvps_config.h"
#include "ui_run/indicators/overheat_indicator.h"
#include "weapons/colliders/collision_trigger_delegator.h"
#include "weapons/colliders/combat_collider.h"
#include "weapons/weapon/weapon.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CombatTesting {
namespace {

using Quor::Audio::SoundManager;

class PresentationTest : public CombatFixture {
protected:
    // The content root and registry have to be in place before a test loads a template, and the
    // sound table before a hero can play a key.
    void SetUp() override {
        CombatFixture::SetUp();
        Engine::Content::SetRoot(QUOR_COMBAT_TEST_DATA);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        // One clip per key, named after it. At 5 s the clips outlast the short runs between a
        // trigger and its check, so a sound that started is still found playing.
        for (const char* key : {"step", "hit", "zero", "death", "death_delayed", "eliminated", "injured", "critical",
                                "ult_start", "ult_end"})
            table.clipKvps.push_back({key, std::make_shared<Engine::AudioClip>(std::string(key) + "_clip", 5.0f),
                                      false, 10, 0.0f});
        SoundManager::Instance().LoadAudioConfig(&table, false, false);
        Frames(1);
    }

    // The authored hero at `current` of `maximum` health, set up.
    Engine::GameObject& MakeHero(int maximum = 100, int current = -1) {
        // The health data is put on the provider before the first frame runs, so the hero comes up
        // with the requested values.
        Engine::GameObject& hero = Engine::Instantiate(*Engine::Content::LoadTemplate("templates/presentation/presented_hero"));
        HealthData data = Data(maximum);
        // A negative current, the default, means full health.
        data.initialHealth = current < 0 ? maximum : current;
        hero.GetComponent<PropHealthProvider>()->SetHealthData(data);
        Frames(1);
        // Looked up again for each hero, so the sound checks follow the one made last. Stays null
        // when the template has no child named Model.
        model = hero.GetTransform().Find("Model") ? &hero.GetTransform().Find("Model")->GetGameObject() : nullptr;
        return hero;
    }
    // Goes straight to Health and not through a Combatant, so no dodge roll can get in the way of
    // the damage.
    static void Hit(Engine::GameObject& hero, int damage, Quor::Combat::DamageModifier modifiers = {}) {
        Quor::Combat::CombatDamage hit(damage, Quor::Combat::DamageType::PhysicalDamage, Quor::Combat::DamageSource::Enemy,
                                       modifiers, 0, 0);
        hero.GetComponent<Health>()->TakeDamage(hit);
    }
    // How many plays of the key are sounding on the model.
    std::uint32_t Plays(const std::string& key) const {
        // A key with no entry in the dictionary counts as zero plays.
        auto found = SoundManager::Instance().ConcurrentCountDictionary().find(key);
        return found == SoundManager::Instance().ConcurrentCountDictionary().end() ? 0 : found->second;
    }
    // Searches by the model's source id, so the same key playing on another object does not count.
    bool PlayingOnModel(const std::string& key) const {
        return model && SoundManager::Instance().FindPlayingSfx(key, SoundManager::SourceId(*model)) != nullptr;
    }
    // Size of the pool's lane for the effect's template. Tests compare it with the number of plays
    // so far: dust is 1 after the first step and 3 after the third.
    static std::size_t Leased(const std::string& effect) {
        return Quor::Utils::PoolManager::Instance().LaneSize(
            Engine::Content::LoadTemplate("templates/presentation/" + effect));
    }

    // Handed to the sound manager by address, so it is a member and lives as long as the fixture.
    Quor::Audio::AudioKvpsConfig table;
    // Not owned. It dangles once its hero is destroyed, until MakeHero sets it again.
    Engine::GameObject* model = nullptr;
};

// A warning belongs to the crossing and not to the level: 51 to 50 sounds "injured", 50 to 49 does
// not, because the hero already stood on the line.
TEST_F(PresentationTest, EachHealthWarningSoundsOnTheHitThatCrossesItsLine) {
    struct Case {
        int maximum, from, to;
        bool injured, critical, zero;
    };
    // The lines scale with the maximum: at 15 health, 8 to 7 crosses the half and 2 to 1 the
    // critical line. One hit may cross several, so 100 to 5 sounds both warnings, and 20 to 0
    // sounds the critical one together with "zero".
    const std::vector<Case> cases = {
        {100, 60, 45, true, false, false},  {100, 45, 40, false, false, false}, {100, 15, 5, false, true, false},
        {100, 100, 5, true, true, false},   {100, 50, 49, false, false, false}, {100, 51, 50, true, false, false},
        {15, 8, 7, true, false, false},     {15, 7, 6, false, false, false},    {15, 2, 1, false, true, false},
        {100, 20, 0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maximum) + ": " + std::to_string(c.from) + " -> " + std::to_string(c.to));
        Engine::GameObject& hero = MakeHero(c.maximum, c.from);
        Hit(hero, c.from - c.to);
        // Checked before the sounds: if armor or a resistance changed the damage, the hit would
        // not land on the health the case describes.
        ASSERT_EQ(hero.GetComponent<Health>()->CurrentHealth(), c.to);
        EXPECT_TRUE(PlayingOnModel("hit"));
        EXPECT_EQ(PlayingOnModel("injured"), c.injured);
        EXPECT_EQ(PlayingOnModel("critical"), c.critical);
        EXPECT_EQ(PlayingOnModel("zero"), c.zero);
        // The frame lets the destruction go through before the next case makes its hero.
        Engine::Destroy(hero);
        Frames(1);
    }
}

TEST_F(PresentationTest, AHiddenHitShowsNoBloodAndMakesNoSound) {
    Engine::GameObject& hero = MakeHero(100, 60);
    // 60 to 40 crosses the half line, so "injured" would sound here without the HideEffect flag.
    // The damage itself still counts.
    Hit(hero, 20, Quor::Combat::DamageModifier::HideEffect);
    EXPECT_EQ(hero.GetComponent<Health>()->CurrentHealth(), 40);
    EXPECT_EQ(Plays("hit"), 0u);
    EXPECT_EQ(Plays("injured"), 0u);
    EXPECT_EQ(Leased("blood"), 0u);

    // The same hero hit without the flag, to show that the silence above came from the flag and
    // not from a missing effect or sound.
    Hit(hero, 10);
    EXPECT_EQ(Plays("hit"), 1u);
    EXPECT_EQ(Leased("blood"), 1u);
}

TEST_F(PresentationTest, DyingBleedsAndBurstsOnce) {
    Engine::GameObject& hero = MakeHero(100, 10);
    // Far more than the 10 health left, so a single hit both wounds and kills.
    Hit(hero, 50);
    EXPECT_EQ(Leased("blood"), 2u) << "the hit and the death";
    EXPECT_EQ(Leased("burst"), 1u);
}

// The same death event is raised under two mode types, and each time one sound must play and the
// other stay silent. The delayed death sound is common to both.
TEST_F(PresentationTest, TheFinalDeathIsAnEliminationOnlyInInfiniteWaves) {
    struct Case {
        Quor::ModeType type;
        const char* played;
        const char* silent;
    };
    for (const Case& c : {Case{Quor::ModeType::InfiniteWavesPvp, "eliminated", "death"},
                          Case{Quor::ModeType::Chapters, "death", "eliminated"}}) {
        SCOPED_TRACE(c.played);
        auto& controller = Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        auto& mode = Engine::GameObject::Create("Mode").AddComponent<QuorTesting::RoomStandInMode>();
        mode.type = c.type;
        // The mode is handed to the controller before the hero is made and the event raised, so
        // its type can be read when the sound is chosen.
        controller.UseGameMode(mode);
        Engine::GameObject& hero = MakeHero();
        // Raised directly, without a hit: the hero's health stays full and only the reaction to
        // the event is tested.
        Quor::GameplayEvents::PlayerDeath(Quor::Combat::DamageSource::Enemy);
        EXPECT_TRUE(PlayingOnModel(c.played));
        EXPECT_FALSE(PlayingOnModel(c.silent));
        Quor::GameplayEvents::PlayerDeathDelayed();
        EXPECT_TRUE(PlayingOnModel("death_delayed"));
        // Controller and mode go as well as the hero, so the next round does not find the mode of
        // this one.
        Engine::Destroy(controller.GetGameObject());
        Engine::Destroy(mode.GetGameObject());
        Engine::Destroy(hero);
        Frames(1);
    }
}

TEST_F(PresentationTest, TheUltimateStartsAndEndsWithItsSounds) {
    MakeHero();
    // The start must not trigger the end sound too, so "ult_end" is checked as silent before the
    // end event is raised.
    Quor::GameplayEvents::UltimateStart(Quor::Weapons::Ultimates::UltimateType{});
    EXPECT_TRUE(PlayingOnModel("ult_start"));
    EXPECT_FALSE(PlayingOnModel("ult_end"));
    Quor::GameplayEvents::UltimateEnd(Quor::Weapons::Ultimates::UltimateType{});
    EXPECT_TRUE(PlayingOnModel("ult_end"));
}

// Six frames make 0.1 s. The steps lie at 0.15 s and 0.45 s of a 0.6 s loop, so the 36 frames from
// 0.2 s to 0.8 s pass 0.45 and 0.75.
TEST_F(PresentationTest, RunClipFootstepsPlayDustPuffAndSoundAtTheirTimes) {
    MakeHero();
    Engine::Animator* animator = model->GetComponent<Engine::Animator>();
    animator->Play("Run");
    // 0.1 s: before the first step.
    Frames(6);
    EXPECT_EQ(Leased("dust"), 0u);
    // 0.2 s: the first step, all three of its answers once.
    Frames(6);
    EXPECT_EQ(Leased("dust"), 1u);
    EXPECT_EQ(Leased("puff"), 1u);
    EXPECT_EQ(Plays("step"), 1u);
    // One full loop more passes both steps again: 1 + 2 = 3.
    Frames(36);
    EXPECT_EQ(Leased("dust"), 3u);
    EXPECT_EQ(Leased("puff"), 3u);
    // Standing still raises none.
    animator->Play("Idle");
    // One second is longer than a full run loop, so a run clip still playing would have raised
    // more steps.
    Frames(60);
    EXPECT_EQ(Leased("dust"), 3u);
}

TEST_F(PresentationTest, TheRunBoolPlaysTheRunClipFromItsStartEachTimeItIsSet) {
    MakeHero();
    Engine::Animator* animator = model->GetComponent<Engine::Animator>();
    animator->SetBool("Run", true);
    Frames(12);  // 0.2 s: one step
    EXPECT_EQ(Leased("dust"), 1u);
    // Clearing the bool stops the steps: the next 0.5 s would otherwise pass the one at 0.45 s.
    animator->SetBool("Run", false);
    Frames(30);
    EXPECT_EQ(Leased("dust"), 1u);
    // Set again, the clip starts over: its first step comes 0.15 s later.
    animator->SetBool("Run", true);
    // Eight frames are 0.133 s, just short of the step at 0.15 s; two more reach 0.167 s. A clip
    // resumed at 0.2 s would need 15 frames to its next step, so the count of 2 proves the
    // restart.
    Frames(8);
    EXPECT_EQ(Leased("dust"), 1u);
    Frames(2);
    EXPECT_EQ(Leased("dust"), 2u);
}

TEST_F(PresentationTest, ALongFrameRaisesEachStepItPassesAndAPausedOneNone) {
    MakeHero();
    model->GetComponent<Engine::Animator>()->SetBool("Run", true);
    // Raises the cap on the frame time; with a lower cap, the 1 s frame below would be cut short
    // and pass fewer steps.
    Engine::Time::SetMaximumDeltaTime(1.0);
    Frames(1, 1.0);  // 0..1 s passes steps at 0.15, 0.45, 0.75
    EXPECT_EQ(Leased("dust"), 3u);
    // At time scale 0 the frames still run but the clip does not move, so it must neither raise
    // new steps nor repeat the last one.
    Engine::Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(Leased("dust"), 3u);
    Engine::Time::SetTimeScale(1.0f);
    Frames(12);  // 1.0 -> 1.2 s passes 1.05
    EXPECT_EQ(Leased("dust"), 4u);
}

// The template lacks all three effects. Each is reported once during the first frame, and the
// count taken then must not grow when the effects are asked for.
TEST_F(PresentationTest, MissingEffectTemplatesAreLoggedOnceAndPlayNothing) {
    Engine::GameObject& bare = Engine::Instantiate(*Engine::Content::LoadTemplate("templates/presentation/bare_fx"));
    Frames(1);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Footstep Fx has not been set on Bare"));
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Blood Fx has not been set on Bare"));
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Death Fx has not been set on Bare"));
    const std::size_t errors = sink->Count(Engine::Log::Level::Error);
    EXPECT_EQ(errors, 3u);
    // The pool would throw on a missing template: nothing is leased, and
    // playing (a step, a hit, the death) logs nothing more.
    bare.GetComponent<Quor::PlayerFx>()->FootstepFx();
    // The 20 damage is enough to kill this hero, so one call asks for the blood and the death
    // effect.
    Hit(bare, 20);
    EXPECT_TRUE(bare.GetComponent<Health>()->CurrentHealth() <= 0);
    EXPECT_EQ(Quor::Utils::PoolManager::Instance().LaneCount(), 0u);
    EXPECT_EQ(sink->Count(Engine::Log::Level::Error), errors);
}

// No frame runs between creating the model and reading the lists, so they must be filled on
// creation. The order of AllTriggers matters: all left colliders, then the right ones.
TEST_F(PresentationTest, SwipeCollidersGatherLeftThenRightAtCreation) {
    Engine::GameObject& model = Engine::Instantiate(*Engine::Content::LoadTemplate("templates/presentation/swipe_model"));
    auto* swipes = model.GetComponent<Quor::SwipeColliderVisualComponents>();
    ASSERT_NE(swipes, nullptr);
    std::vector<std::string> names;
    // An empty entry is written as "(none)", so it shows up in the comparison instead of crashing
    // the test.
    for (const auto& collider : swipes->AllTriggers())
        names.push_back(collider ? collider->GetGameObject().Name() : "(none)");
    EXPECT_EQ(names, (std::vector<std::string>{"LeftClaw", "LeftElbow", "RightClaw"}));
    EXPECT_EQ(swipes->LeftTriggers().size(), 2u);
    EXPECT_EQ(swipes->RightTriggers().size(), 1u);
    // Fatal on failure, because the next line reads the first element.
    ASSERT_EQ(swipes->TriggerDelegators().size(), 1u);
    EXPECT_NE(swipes->TriggerDelegators()[0].Get(), nullptr);
}

// The intro's signal receiver on a timeline of its own, heard by a stand-in mode.
class PlayerIntroTest : public CombatFixture {
protected:
    // The controller gets its mode before the intro exists, so the receiver has a mode to report
    // to from its first frame.
    void SetUp() override {
        CombatFixture::SetUp();
        auto& controller = Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        mode = &Engine::GameObject::Create("Mode").AddComponent<QuorTesting::RoomStandInMode>();
        controller.UseGameMode(*mode);
        MakeIntro();
    }
    // A 1 s timeline with an empty signal track and the receiver, started.
    void MakeIntro() {
        // The track gets no binding of its own; its signals reach the receiver on the same object
        // as the timeline. The receiver is added last, when duration and track are in place.
        Engine::GameObject& intro = Engine::GameObject::Create("Intro");
        timeline = &intro.AddComponent<Engine::CutscenePlayer>();
        timeline->SetDuration(1.0);
        signals = timeline->AddTrack("IntroSignals");
        intro.AddComponent<Quor::PlayerIntro>();
        Frames(1);
    }

    // Counts in introsFinished how often the intro reported its end. It outlives the intros that
    // MakeIntro replaces.
    QuorTesting::RoomStandInMode* mode = nullptr;
    Engine::CutscenePlayer* timeline = nullptr;
    // Index of the intro's own track, needed to add signals; set anew by MakeIntro along with the
    // timeline.
    std::size_t signals = 0;
};

// The check after 0.9 s tells the two causes apart: the signal at 0.5 s has already ended the
// intro, while without it the count is still 0. Two more frames pass the 1 s duration, and the
// stop must bring the count to 1 in both cases, not to 2.
TEST_F(PlayerIntroTest, TheIntroEndsOnceAtItsSignalOrElseWhenItsTimelineStops) {
    struct Case {
        const char* name;
        bool withEndSignal;
        int finishedBeforeTheStop;
    };
    for (const Case& c : {Case{"signalled", true, 1}, Case{"unsignalled", false, 0}}) {
        SCOPED_TRACE(c.name);
        // The mode is shared by both cases, so its count starts over.
        mode->introsFinished = 0;
        if (c.withEndSignal) timeline->AddSignal(signals, 0.5, "EndIntro");
        timeline->Play();
        Frames(9, 0.1);
        EXPECT_EQ(mode->introsFinished, c.finishedBeforeTheStop);
        Frames(2, 0.1);
        EXPECT_FALSE(timeline->IsPlaying());
        EXPECT_EQ(mode->introsFinished, 1) << "the flow hears of the end once";
        // Played again, the receiver stays ended.
        timeline->Play();
        Frames(11, 0.1);
        EXPECT_EQ(mode->introsFinished, 1);
        // A fresh receiver for the next case.
        Engine::DestroyImmediate(timeline->GetGameObject());
        MakeIntro();
    }
}

// Both signals are passed within 0.3 s. The first has the right name but sits on a track bound to
// another object; the second reaches the receiver but ends in a zero instead of an O. Neither may
// end the intro.
TEST_F(PlayerIntroTest, AnUnknownSignalIsLoggedAndASignalBoundElsewhereIsNotHeard) {
    Engine::GameObject& elsewhere = Engine::GameObject::Create("Camera");
    const std::size_t camera = timeline->AddTrack("CameraSignals");
    timeline->SetBinding("CameraSignals", &elsewhere);
    timeline->AddSignal(camera, 0.1, "EndIntro");
    timeline->AddSignal(signals, 0.2, "EndIntr0");
    timeline->Play();
    Frames(3, 0.1);
    EXPECT_EQ(mode->introsFinished, 0) << "the camera track's end signal is not the intro's";
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "PlayerIntro on Intro has no signal named EndIntr0"));
}

// A weapon that heats like the chain gun: ticks of a maximum, and an overheated state.
class HeatingWeapon final : public Quor::Weapons::Weapon {
public:
    int ticks = 0;
    int maxTicks = 60;
    // Set independently of the ticks, so a test can have a weapon that is overheated at low heat.
    bool overheated = false;
    bool CanOverheat() const override { return true; }
    // Not limited to 1: 90 ticks of 60 give 1.5, and the bar has to cope with that. maxTicks must
    // not be 0.
    float NormalizedOverheat() const override { return static_cast<float>(ticks) / static_cast<float>(maxTicks); }
    bool IsOverheated() const override { return overheated; }
};

class OverheatBarTest : public CombatFixture {
protected:
    // Loads from the real content directory and not from the test data, so the tests run on the
    // bar as the game has it.
    void SetUp() override {
        CombatFixture::SetUp();
        Engine::Content::SetRoot(QUOR_CONTENT_DIR);
        Quor::RegisterCoreContent(Engine::Content::Registry::Get());
        // The hero's own bar, as authored.
        Engine::GameObject& hero = Engine::Instantiate(*Engine::Content::LoadTemplate("hero/overheat_bar"));
        bar = hero.GetComponent<Quor::OverheatIndicator>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use bar,
        // Indicator and Outline without null checks.
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->Indicator(), nullptr);
        ASSERT_NE(bar->Outline(), nullptr);
        Frames(1);
    }
    // Alpha is expected to be 1 throughout, so the bar may change its hue but must not fade.
    static void ExpectColor(const Engine::Color& color, float r, float g, float b) {
        EXPECT_FLOAT_EQ(color.r, r);
        EXPECT_FLOAT_EQ(color.g, g);
        EXPECT_FLOAT_EQ(color.b, b);
        EXPECT_FLOAT_EQ(color.a, 1.0f);
    }

    Quor::OverheatIndicator* bar = nullptr;
};

// Red equals the fill and blue is one minus it: 30 of 60 ticks give 0.5 and 0.5. Overheated wins
// over the mix: at 15 ticks the fill is 0.25 but the colour is full red. At 90 ticks fill and
// colour stop at the values for 60.
TEST_F(OverheatBarTest, TheBarFillsWithTheHeatInTheColourBetweenBlueAndRed) {
    auto& gun = Engine::GameObject::Create("Gun").AddComponent<HeatingWeapon>();
    // Bound once for all cases; the bar reads the weapon again each frame, so changing the fields
    // and running one frame is enough.
    bar->SetOverheat(gun);
    ASSERT_EQ(bar->BoundWeapon(), &gun);
    struct Case {
        int ticks;
        bool overheated;
        float fill, r, b;
    };
    for (const Case& c : {Case{30, false, 0.5f, 0.5f, 0.5f}, Case{0, false, 0.0f, 0.0f, 1.0f},
                          Case{60, false, 1.0f, 1.0f, 0.0f}, Case{15, true, 0.25f, 1.0f, 0.0f},
                          Case{90, false, 1.0f, 1.0f, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.ticks) + (c.overheated ? " overheated" : ""));
        gun.ticks = c.ticks;
        gun.overheated = c.overheated;
        Frames(1);
        EXPECT_FLOAT_EQ(bar->Indicator()->FillAmount(), c.fill);
        ExpectColor(bar->Indicator()->GetColor(), c.r, 0.0f, c.b);
        ExpectColor(bar->Outline()->GetColor(), c.r, 0.0f, c.b);
    }
}

// A plain Weapon that cannot overheat is turned down with an Info message and not an error, and
// nothing gets bound.
TEST_F(OverheatBarTest, AWeaponThatCannotOverheatIsRefusedWithAMessage) {
    auto& rifle = Engine::GameObject::Create("Rifle").AddComponent<Quor::Weapons::Weapon>();
    bar->SetOverheat(rifle);
    EXPECT_TRUE(Logged(Engine::Log::Level::Info, "Weapon Rifle does not overheat."));
    EXPECT_EQ(bar->BoundWeapon(), nullptr);
    EXPECT_FALSE(bar->WeaponSet());
    // Unbound, the bar keeps its authored look.
    const float fill = bar->Indicator()->FillAmount();
    Frames(1);
    EXPECT_FLOAT_EQ(bar->Indicator()->FillAmount(), fill);
}

// The bar is bound by reference, yet after the gun is gone BoundWeapon must read null instead of
// pointing at a dead object. The fill stays at 30 / 60 = 0.5, the last value drawn, and is not
// reset to empty.
TEST_F(OverheatBarTest, AGunDestroyedWhileBoundLeavesTheBarAsItWas) {
    auto& gun = Engine::GameObject::Create("Gun").AddComponent<HeatingWeapon>();
    gun.ticks = 30;
    bar->SetOverheat(gun);
    Frames(1);
    Engine::Destroy(gun.GetGameObject());
    Frames(2);
    EXPECT_EQ(bar->BoundWeapon(), nullptr);
    EXPECT_FLOAT_EQ(bar->Indicator()->FillAmount(), 0.5f);
}

}  // namespace
}  // namespace CombatTesting
