// The hero's rules in the arena: the follow rule, weapon swaps and the swap
// back, refused movement while rooms are built, death, level-up heals, hit
// notices, a resumed run's armor, the outro, jump pads and teleports, and
// the mends for zero vectors, a missing primary weapon and a bad skin index.

#include "hero_fixture.h"

#include "gameplay/gameplay_transition.h"
#include "core/gameplay_events.h"
#include "ui/framework/revive_popup.h"
#include "ui/framework/ui_controller.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/object/transform.h"
#include "engine/object/game_object.h"
#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/damage_source.h"
#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "core/local_config/local_data.h"
#include "hero/player/visual_follow.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "server/gear/player_weapon_item.h"
#include "weapons/weapon/weapon.h"

#include <cmath>

namespace HeroTesting {
namespace {

using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Quor::Combat::CombatDamage;
using Quor::Combat::DamageModifier;
using Quor::Combat::DamageSource;
using Quor::Combat::DamageType;

// Advance returns the distance the model moves this step, not the gap that remains. Its last four
// arguments are the base speed 8, the snap limit 1, the walk threshold 0.1 and the step time.
TEST(VisualFollowTest, SnapsWalksOrStaysByTheGapAndTheSpeed) {
    struct Case {
        float gap, speed;
        float expected;
    };
    const float dt = 0.02f;
    // One step of 0.02 s walks 0.16 at speed 8 and 0.32 at speed 16. The limit scales with speed
    // over base speed, so at 16 it is 1 * 16 / 8 = 2 and a gap of 1.5 is walked, not jumped. In
    // the last case the 0.16 step is cut to the 0.12 that is left.
    const Case cases[] = {
        {1.5f, 8.0f, 1.5f},           // beyond the snap limit of 1 at base speed: jumps onto the body
        {1.5f, 16.0f, 16.0f * dt},    // twice the base speed doubles the limit: walks
        {0.1f, 8.0f, 0.0f},           // at the walk threshold: stays
        {0.05f, 16.0f, 0.0f},
        {0.5f, 8.0f, 8.0f * dt},
        {0.12f, 8.0f, 0.12f},         // a walk never overshoots the body
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Quor::VisualFollow::Advance(c.gap, c.speed, 8.0f, 1.0f, 0.1f, dt), c.expected)
            << "gap " << c.gap << " speed " << c.speed;
    // A base speed of 0 keeps the authored limit instead of dividing by zero.
    EXPECT_FLOAT_EQ(Quor::VisualFollow::Advance(1.5f, 4.0f, 0.0f, 1.0f, 0.1f, dt), 1.5f);
}

// Adds shortcuts for damage and swap times to the arena. The tests call EnterArena themselves
// because some have to change the loadout, or leave it empty, before the scene loads.
class HeroRulesTest : public ArenaFixture {
protected:
    // Dereferences the controller without a null check, so call it after the scene has loaded.
    Quor::GameplayController& Gameplay() { return *GameplayController::Instance(); }
    // Hands the damage straight to the hero's health, with no projectile or enemy involved, so the
    // blow lands within the call and its source is exactly the one given.
    void Hit(int damage, DamageSource source, DamageModifier modifiers = DamageModifier::None) {
        CombatDamage hit(damage, DamageType::PhysicalDamage, source, modifiers, 0, 7);
        hero->GetHealth()->TakeDamage(hit);
    }
    // The order of the arguments matters: the weapon in hand is stowed and the other one equipped,
    // so rifle to shotgun may take a different time than shotgun to rifle.
    float SwapTime(Quor::Weapons::Weapon& from, Quor::Weapons::Weapon& to) { return from.StowTime() + to.EquipTime(); }
};

// Follows one swap from the call to the ready state, checking just before and just after the
// computed swap time.
TEST_F(HeroRulesTest, ASwapKeepsTheHeroFromFiringForTheStowAndEquipTimes) {
    EnterArena(true);
    RunFor(0.5);
    auto* rifle = hero->PrimaryWeaponInstance();
    auto* shotgun = hero->SecondaryWeaponInstance();
    ASSERT_TRUE(rifle && shotgun);
    ASSERT_TRUE(hero->CanSwapWeapons());
    // Both weapons count into the same number, so a shot from either one during the swap fails the
    // test.
    int fired = 0, toSecondary = 0;
    auto a = hero->FiredPrimaryWeapon.Subscribe([&] { ++fired; });
    auto b = hero->FiredSecondaryWeapon.Subscribe([&] { ++fired; });
    auto c = hero->SwappedToSecondaryWeapon.Subscribe([&] { ++toSecondary; });

    hero->SwapWeapon();
    EXPECT_EQ(hero->GetWeaponState(), PlayerController::WeaponState::Stowing);
    hero->SwapWeapon();  // refused during a swap
    // No frame has run yet: the event comes when the swap starts, not when the new weapon is
    // ready, and the refused second call adds none.
    EXPECT_EQ(toSecondary, 1);
    EXPECT_FLOAT_EQ(hero->Animation().GetFloat("SwapWeaponSpeed"), 0.0f);
    const float swap = SwapTime(*rifle, *shotgun);
    // RunFor rounds to whole physics steps, so the checks stand 0.05 s before and 0.05 s after the
    // computed end instead of right on it.
    RunFor(swap - 0.05);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(hero->IsSwappingWeapon());
    RunFor(0.1);
    EXPECT_EQ(hero->GetWeaponState(), PlayerController::WeaponState::Ready);
    EXPECT_EQ(hero->ActiveWeapon(), hero->SecondaryWeapon());
    // The combatant keeps its own current weapon, which has to change along with the hero's active
    // one.
    EXPECT_EQ(hero->GetCombatant()->CurrentWeapon(), shotgun);
    // The model's animator is on the shotgun's layer now.
    Engine::Animator* animator = hero->GetVisualController()->GetVisualComponents()->GetAnimator();
    // The layer names match the last string of the two weapon assets in TestLoadout; renaming one
    // there means changing it here.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(animator->GetLayerIndex("Shotgun")), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(animator->GetLayerIndex("AssaultRifle")), 0.0f);
}

// No frame runs between the calls, so pausing and resuming must take effect at once for the first
// swap to be refused and the second to start.
TEST_F(HeroRulesTest, ASwapIsRefusedWhilePausedAndWithOneWeapon) {
    EnterArena(true);
    int swaps = 0;
    auto a = hero->SwappedToSecondaryWeapon.Subscribe([&] { ++swaps; });
    Gameplay().StartGameplayTransition(Quor::GameplayTransition::ToPaused);
    hero->SwapWeapon();
    EXPECT_EQ(swaps, 0);
    Gameplay().StartGameplayTransition(Quor::GameplayTransition::ToActive);
    hero->SwapWeapon();
    EXPECT_EQ(swaps, 1);
}

// Checks both the query and the call itself: SwapWeapon has to refuse on its own, even when the
// caller has not asked CanSwapWeapons first.
TEST_F(HeroRulesTest, WithOnlyAPrimaryWeaponNoSwapStarts) {
    EnterArena(false);
    EXPECT_FALSE(hero->CanSwapWeapons());
    hero->SwapWeapon();
    EXPECT_EQ(hero->GetWeaponState(), PlayerController::WeaponState::Ready);
    EXPECT_EQ(hero->ActiveWeapon(), hero->PrimaryWeapon());
}

// Has two halves: the automatic swap back after a shot with the secondary, and the same situation
// with the player swapping first.
TEST_F(HeroRulesTest, ASecondaryShotSwapsBackAfterTheDelayAndTheSwapTimeUnlessSwappedByHand) {
    EnterArena(true);
    auto* rifle = hero->PrimaryWeaponInstance();
    auto* shotgun = hero->SecondaryWeaponInstance();
    int secondaryShots = 0, toPrimary = 0;
    auto a = hero->FiredSecondaryWeapon.Subscribe([&] { ++secondaryShots; });
    auto b = hero->SwappedToPrimaryWeapon.Subscribe([&] { ++toPrimary; });
    hero->SwapWeapon();
    const double step = Engine::Time::FixedDeltaTime();
    // The moment of the first shot depends on the swap and the aim, so the loop steps frame by
    // frame and stops on the frame that fired. The delay can then be timed from the shot to within
    // one step; the cap of 200 frames keeps a hero who never fires from hanging the test.
    for (int i = 0; i < 200 && secondaryShots == 0; ++i) Frames(1, step);
    ASSERT_EQ(secondaryShots, 1);
    // Counted from the shot: first the shotgun's delay, then stowing the shotgun and equipping the
    // rifle. The two checks below stand 0.1 s before and 0.1 s after this sum.
    const float back = shotgun->AutoSwapDelay() + SwapTime(*shotgun, *rifle);
    RunFor(back - 0.1);
    EXPECT_EQ(hero->ActiveWeapon(), hero->SecondaryWeapon());
    RunFor(0.2);
    EXPECT_EQ(hero->ActiveWeapon(), hero->PrimaryWeapon());
    EXPECT_GE(toPrimary, 1);

    // Swapped back by hand right after a shot: the scheduled swap finds the primary in hand.
    hero->SwapWeapon();
    // Reset so that the same loop waits for a new shot, not the one already counted.
    secondaryShots = 0;
    for (int i = 0; i < 200 && secondaryShots == 0; ++i) Frames(1, step);
    ASSERT_EQ(secondaryShots, 1);
    // The count already holds the automatic swap from the first half, so the check below compares
    // with this value and not with zero.
    int before = toPrimary;
    hero->SwapWeapon();
    // Runs one second past the delay so that the scheduled swap comes due. The count must rise by
    // exactly one, from the swap by hand; a second rise would mean the scheduled swap had also
    // fired.
    RunFor(shotgun->AutoSwapDelay() + 1.0);
    EXPECT_EQ(toPrimary, before + 1);
    EXPECT_EQ(hero->ActiveWeapon(), hero->PrimaryWeapon());
}

// The refusal has to leave both the movement flag and the animator's Run flag unset, or the hero
// would run on the spot.
TEST_F(HeroRulesTest, TouchingTheStickWhileARoomIsBuiltDoesNotStartMovement) {
    EnterArena();
    Gameplay().ChangeState(GameplayState::LevelConstruction);
    hero->SetMovement(true);
    EXPECT_FALSE(hero->IsMoving());
    EXPECT_FALSE(hero->Animation().GetBool("Run"));
}

// Timed from the blow, death is still silent at 0.92 s, reported by 1.12 s, and followed by the
// delayed event by 2.12 s.
TEST_F(HeroRulesTest, ANonRevivableDeathRaisesPlayerDeathWithItsSourceThenTheDelayedDeath) {
    struct Case {
        bool withBlow;
        DamageSource expected;
    };
    for (Case c : {Case{true, DamageSource::Enemy}, Case{false, DamageSource::None}}) {
        SCOPED_TRACE(c.withBlow);
        // The second case needs a living hero and a new scene, so the fixture is rebuilt by hand.
        // The calls stay paired: this TearDown answers the framework's SetUp, and the framework's
        // last TearDown answers the SetUp below.
        TearDown();
        SetUp();
        EnterArena();
        // A revivable hero would go through the revive offer first, which changes the order and
        // timing of the events.
        hero->SetRevivable(false);
        std::vector<std::string> events;
        // Starts at a source that neither case expects, so a value that was never reported cannot
        // pass for a correct one.
        DamageSource reported = DamageSource::Debug;
        auto a = Quor::GameplayEvents::OnPlayerDeath.Subscribe([&](DamageSource s) {
            reported = s;
            events.push_back("death");
        });
        auto b = Quor::GameplayEvents::OnPlayerDeathDelayed.Subscribe([&] { events.push_back("delayed"); });
        // The other branch empties the health without a damage source, which is why that death
        // must report None.
        if (c.withBlow) Hit(100000, DamageSource::Enemy);
        else hero->GetHealth()->ReduceHealthToZero(true);
        Frames(1, 0.02);
        ASSERT_TRUE(hero->IsDead());
        EXPECT_TRUE(hero->Animation().GetBool("Dead"));
        RunFor(0.9);
        EXPECT_TRUE(events.empty());
        RunFor(0.2);
        EXPECT_EQ(events, std::vector<std::string>{"death"});
        EXPECT_EQ(reported, c.expected);
        RunFor(1.0);
        EXPECT_EQ(events, (std::vector<std::string>{"death", "delayed"}));
    }
}

// With no UI there is nobody to show the offer, and the death is not reported in its place.
TEST_F(HeroRulesTest, ARevivableHeroWithoutTheUiRootStaysDeadWithNoFurtherEvent) {
    EnterArena();
    int deaths = 0;
    auto a = Quor::GameplayEvents::OnPlayerDeath.Subscribe([&](DamageSource) { ++deaths; });
    Hit(100000, DamageSource::Enemy);
    // Well past the roughly two seconds in which a death that cannot be revived raises both of its
    // events.
    RunFor(3.0);
    EXPECT_TRUE(hero->IsDead());
    EXPECT_EQ(deaths, 0);
    EXPECT_FALSE(Gameplay().IsPaused());
}

// The game pauses for the offer, finds no popup and has to resume before it reports the death; the
// order of the three events is the point of the test.
TEST_F(HeroRulesTest, AnOfferThatCannotShowIsDeclinedSoTheDeadHeroNeverHoldsTheGamePaused) {
    EnterArena();
    Engine::GameObject::Create("UiRoot").AddComponent<Quor::UI::UiController>();  // without a revive popup
    std::vector<std::string> events;
    auto a = GameplayController::PauseStateChanging.Subscribe([&](bool paused) { events.push_back(paused ? "pause" : "resume"); });
    auto b = Quor::GameplayEvents::OnPlayerDeath.Subscribe([&](DamageSource) { events.push_back("death"); });
    Hit(100000, DamageSource::Enemy);
    RunFor(0.9);
    EXPECT_TRUE(events.empty());
    RunFor(0.2);  // the offer comes after one second of real time
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume", "death"}));
    EXPECT_FALSE(Gameplay().IsPaused());
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "revive popup"));
}

// Goes through the whole revive: offer, acceptance, standing up, and a second death that gets no
// offer.
TEST_F(HeroRulesTest, AnAcceptedReviveRaisesTheHeroOnceAndTheSecondDeathIsFinal) {
    EnterArena();
    auto* ui = Engine::Instantiate(Engine::Content::LoadTemplate("templates/ui/ui_root"))->GetComponent<Quor::UI::UiController>();
    ASSERT_NE(ui, nullptr);
    std::vector<std::string> events;
    auto a = GameplayController::PauseStateChanging.Subscribe([&](bool paused) { events.push_back(paused ? "pause" : "resume"); });
    auto b = Quor::GameplayEvents::OnPlayerDeath.Subscribe([&](DamageSource) { events.push_back("death"); });
    auto c = Quor::GameplayEvents::OnPlayerDeathDelayed.Subscribe([&] { events.push_back("delayed"); });
    Hit(100000, DamageSource::Enemy);
    RunFor(1.1);  // the offer comes after one second of real time, the game paused
    EXPECT_EQ(events, std::vector<std::string>{"pause"});
    // The popup is looked up where the UI places it. Exactly one child proves that a single offer
    // was opened.
    Engine::Transform* layer = ui->GetTransform().Find("PopupLayer01");
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->ChildCount(), 1u);
    auto* popup = layer->GetChild(0)->GetGameObject().GetComponent<Quor::UI::RevivePopup>();
    ASSERT_NE(popup, nullptr);
    popup->ConfirmRevive();
    // The game resumes inside ConfirmRevive, before another frame runs.
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume"}));
    // The hero is still dead 1.4 s after accepting and alive at 1.6 s, so the revive time must lie
    // between the two.
    RunFor(1.4);
    EXPECT_TRUE(hero->IsDead());  // standing up takes the revive time
    RunFor(0.2);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_GT(hero->GetHealth()->CurrentHealth(), 0);
    // Without this wait the second blow would fall into the invulnerability and the hero would not
    // die.
    RunFor(2.5);  // past the revive's invulnerability
    Hit(100000, DamageSource::Enemy);
    RunFor(1.1);
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume", "death"}));  // no second offer
    RunFor(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume", "death", "delayed"}));
}

// A flat decrease by the whole base speed leaves exactly zero, the value that would break a
// division by speed.
TEST_F(HeroRulesTest, WithNoMovementSpeedTheBodyMovesNoFractionAndNothingIsNaN) {
    EnterArena();
    hero->GetCombatant()->DecreaseCombatAttribute(CombatantAttributes::MovementSpeed, CombatantAttributeModType::Flat,
                                                  hero->BaseMovementSpeed());
    // Gives the attribute change a frame to reach MovementSpeed before it is read.
    Frames(1, 0.02);
    ASSERT_FLOAT_EQ(hero->MovementSpeed(), 0.0f);
    glm::vec3 start = Body();
    Drag({100, 0});
    RunFor(0.2);
    EXPECT_EQ(hero->PhysicsBodyMoveSpeed(), glm::vec3(0.0f));
    // Exact equality also catches NaN, since NaN is unequal to everything, itself included.
    EXPECT_EQ(Body(), start);
}

// The case of 0 percent shows that levelling alone heals nothing; 25 percent shows the share. The
// fixture is rebuilt for each, so attributes and wounds do not carry over.
TEST_F(HeroRulesTest, LevelUpHealsThePercentHealthGainOnLevelShare) {
    for (float percent : {0.0f, 25.0f}) {
        SCOPED_TRACE(percent);
        TearDown();
        SetUp();
        EnterArena();
        Quor::Combat::Health& health = *hero->GetHealth();
        hero->GetCombatant()->IncreaseCombatAttribute(CombatantAttributes::PercentHealthGainOnLevel,
                                                      CombatantAttributeModType::Flat, percent);
        // The wound makes room for the heal, which is then measured as the gain over the hurt
        // value.
        Hit(400, DamageSource::Enemy);
        Frames(1, 0.02);
        int hurt = health.CurrentHealth();
        Quor::GameplayEvents::StartLevelUp();
        EXPECT_TRUE(hero->IsLeveling());
        Quor::GameplayEvents::FinishLevelUp();
        EXPECT_FALSE(hero->IsLeveling());
        // The share is taken from the maximum health, not from the missing part, and is rounded to
        // the nearest whole point: a maximum of 1010 at 25 percent gives 252.5 and heals 253.
        EXPECT_EQ(health.CurrentHealth() - hurt, static_cast<int>(std::lround(health.MaxHealth() * percent / 100.0f)));
    }
}

// The same damage is dealt again without the modifier, which shows that the silence came from the
// modifier and not from events that never fire.
TEST_F(HeroRulesTest, AHitWithHideEffectNeitherFlashesNorShakes) {
    EnterArena();
    int flashes = 0, shakes = 0;
    auto a = Quor::GameplayEvents::OnPlayerHit.Subscribe([&] { ++flashes; });
    auto b = Quor::GameplayEvents::OnShakeWorld.Subscribe([&](float, float, float) { ++shakes; });
    Hit(10, DamageSource::Enemy, DamageModifier::HideEffect);
    EXPECT_EQ(flashes + shakes, 0);
    Hit(10, DamageSource::Enemy);
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(shakes, 1);
}

// The saved value replaces the attribute's total instead of adding to it: 5 becomes 30, not 35,
// and a second call leaves 30, not 60.
TEST_F(HeroRulesTest, AResumedRunSetsTheInitialArmorWhateverTheBaseValue) {
    EnterArena();
    hero->GetCombatant()->IncreaseCombatAttribute(CombatantAttributes::InitialArmor, CombatantAttributeModType::Flat, 5);
    Frames(1, 0.02);
    EXPECT_EQ(hero->GetHealthData().initialArmor, 5);
    hero->ApplySavedProgress(300, 30, 0);
    Frames(1, 0.02);
    EXPECT_EQ(hero->GetHealthData().initialArmor, 30);
    hero->ApplySavedProgress(300, 30, 0);  // a second resume changes nothing
    Frames(1, 0.02);
    EXPECT_EQ(hero->GetHealthData().initialArmor, 30);
}

// The second StartOutro names another style and must change nothing, so the direction set by the
// first one stands.
TEST_F(HeroRulesTest, StartOutroTwiceRunsOnceAndTheRoomTeardownEndsIt) {
    EnterArena();
    hero->StartOutro(PlayerController::LevelExitStyle::WallSmash);
    EXPECT_TRUE(hero->IsOutro());
    EXPECT_EQ(hero->MovementVector(), glm::vec3(0, 0, 1));
    hero->StartOutro(PlayerController::LevelExitStyle::Portal);
    EXPECT_EQ(hero->MovementVector(), glm::vec3(0, 0, 1));
    hero->AnimateOutro(PlayerController::LevelExitStyle::WallSmash, 2);
    EXPECT_EQ(hero->Animation().TriggerCount("OutroWallSmash"), 1);
    EXPECT_EQ(hero->Animation().GetInteger("OutroVariant"), 2);
    Gameplay().ChangeState(GameplayState::LevelDestruction);
    // Both checks follow the state change with no frame between, so leaving the room has to clear
    // the outro and reset the animator at once.
    EXPECT_FALSE(hero->IsOutro());
    EXPECT_EQ(hero->Animation().StateOn(0), "Idle");
}

// The target's x and z are used for the landing, but its height of 3 is not: the hero comes down
// at the height he started from.
TEST_F(HeroRulesTest, AJumpPadAboveTheFloorStillLandsAtTheStartingHeight) {
    EnterArena();
    const float startY = Body().y;
    hero->UseJumpPad({10.0f, 3.0f, 6.0f}, 4.0f, 1.0f, "OutQuad");
    EXPECT_TRUE(hero->IsJumping());
    RunFor(0.5);
    // Half of the 1 s jump has passed, where the arc is near its height of 4.
    EXPECT_NEAR(hero->GetTransform().Position().y, 4.0f, 0.3f);
    RunFor(0.6);
    EXPECT_FALSE(hero->IsJumping());
    EXPECT_NEAR(hero->GetTransform().Position().x, 10.0f, 1e-3f);
    EXPECT_NEAR(hero->GetTransform().Position().z, 6.0f, 1e-3f);
    EXPECT_NEAR(hero->GetTransform().Position().y, startY, 1e-4f);
    // The body and the transform hold separate positions, and both have to return to the starting
    // height.
    EXPECT_NEAR(Body().y, startY, 1e-4f);
}

// The suffix (t) marks an event whose flag was true, so the recorded strings check the flag as
// well as the order.
TEST_F(HeroRulesTest, ATeleportWithTimeZeroHidesAndShowsOneFrameApartAndRescans) {
    EnterArena();
    std::vector<std::string> events;
    auto a = Quor::GameplayEvents::OnHidePlayer.Subscribe([&](bool t) { events.push_back(t ? "hide(t)" : "hide"); });
    auto b = Quor::GameplayEvents::OnShowPlayer.Subscribe([&](bool t) { events.push_back(t ? "show(t)" : "show"); });
    hero->Teleport({3.0f, 0.0f, 11.0f}, 0.0f);
    EXPECT_TRUE(hero->IsHidden());
    EXPECT_EQ(events, std::vector<std::string>{"hide(t)"});
    Frames(1, Engine::Time::FixedDeltaTime());
    EXPECT_EQ(events, (std::vector<std::string>{"hide(t)", "show(t)"}));
    EXPECT_FALSE(hero->IsHidden());
    EXPECT_NEAR(Body().x, 3.0f, 1e-3f);
    EXPECT_NEAR(Body().z, 11.0f, 1e-3f);
    // The forced scan took the dummy now in sight at (1, 9).
    ASSERT_NE(hero->Target(), nullptr);
    EXPECT_NEAR(hero->Target()->CombatPosition().x, 1.0f, 0.5f);
}

// Both situations produce a direction of length zero, which turns into NaN when it is normalised
// without a check.
TEST_F(HeroRulesTest, AKeyWithNoFingerAndATargetOnTheHerosSpotGiveNoNaN) {
    EnterArena();
    hero->SetMovement(true);  // a key pressed: the stick reads zero
    RunFor(0.2);
    glm::vec3 body = Body();
    EXPECT_FALSE(std::isnan(body.x) || std::isnan(body.z));
    glm::quat rotation = hero->GetTransform().Rotation();
    EXPECT_FALSE(std::isnan(rotation.w));
    // Ends the movement so that the rotation follows the target again and no longer the stick.
    hero->SetMovement(false);
    // A target on the hero's own spot keeps the rotation.
    hero->SnapPlayer({7.0f, 0.0f, 7.0f});
    RunFor(0.2);
    EXPECT_FALSE(std::isnan(hero->GetTransform().Rotation().w));
    EXPECT_FALSE(std::isnan(hero->PhysicsBody()->Rotation().w));
}

// Loads the scene itself because EnterArena would equip the rifle; the inventory stays empty.
TEST_F(HeroRulesTest, WithoutAPrimaryWeaponTheHeroWalksUnarmedAndNeverFires) {
    ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);
    for (int i = 0; i < 20 && !InCombat(); ++i) Frames(1, Engine::Time::FixedDeltaTime());
    hero = Gameplay().Player();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "No primary weapon equipped"));
    int shots = 0;
    auto a = hero->FiredPrimaryWeapon.Subscribe([&] { ++shots; });
    RunFor(1.0);
    EXPECT_EQ(shots, 0);
    EXPECT_EQ(hero->PrimaryWeaponInstance(), nullptr);
    Drag({100, 0});
    // Taken after the drag's own two frames, so the distance covers the run alone. More than 1
    // unit in 0.25 s means over 4 units a second.
    glm::vec3 start = Body();
    RunFor(0.25);
    EXPECT_GT(Body().x - start.x, 1.0f);
}

// The index and the settings pointer are set before EnterArena because the skin is chosen while
// the hero is being set up.
TEST_F(HeroRulesTest, ASavedSkinOutsideTheListWarnsAndKeepsTheModelsMaterial) {
    Quor::LocalConfig settings;
    settings.Data().currentBrakkSkinIndex = 7;
    loadout->settings = &settings;
    EnterArena();
    EXPECT_TRUE(Logged(Engine::Log::Level::Warning, "Skin index 7 is outside the skin list"));
    // Null means that no skin was applied at all, not that another index was used instead.
    EXPECT_EQ(hero->AppliedSkin(), nullptr);
    settings.Data().currentBrakkSkinIndex = 1;
}

}  // namespace
}  // namespace HeroTesting
