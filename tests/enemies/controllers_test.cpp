// The controller bases: the timed sub-state sequencer, attack-speed scaling
// and the weapon chosen by tag, the inert controller whose set-up failed,
// and the plain idle and move states.

#include "combat/combatant.h"
#include "enemies/controllers/attack_controller.h"
#include "enemies/controllers/basic_attack_controller.h"
#include "enemies/controllers/basic_controllers.h"
#include "enemies/controllers/sub_state_sequencer.h"
#include "enemies/machines/simple_enemy_state_machine.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "machine_test_stubs.h"
#include "weapons/weapon/weapon.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MachineTesting {
namespace {

using namespace Quor::AI::Controllers;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;
using Level = Engine::Log::Level;

// Checks the controller bases by driving them directly and reading the outcome from their getters,
// the shared Journal and the captured log. The sequencer tests need no game object: they add
// entries, call Begin and then step with Update at a fixed 0.125 s. The other tests build an enemy
// while it is inactive, add and tune components, activate it and run Frames so that set-up can
// finish before they look. MakeEnemyObject has to come before AddWeapon, which binds the weapon to
// the fighter it stored.
class ControllerTest : public EngineTesting::EngineFixture {
protected:
    // The journal outlives a single test, so lines left by an earlier one are dropped here; the
    // exact comparisons of its content would fail otherwise.
    void SetUp() override {
        EngineFixture::SetUp();
        sink = std::make_unique<Engine::Log::CaptureSink>();
        Journal().clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        sink.reset();
    }

    // An enemy object with a fighter, not yet active.
    Engine::GameObject& MakeEnemyObject() {
        auto& object = Engine::GameObject::Create("Enemy");
        // Kept inactive while components are added, so a test can still set tags, tuning and
        // machine slots before activation starts the set-up that uses them.
        object.SetActive(false);
        fighter = &object.AddComponent<Quor::Combat::Combatant>();
        fighter->SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
        return object;
    }
    // A weapon child of the enemy, bound to its fighter (tag "default";
    // attack speed 2, range 50).
    Quor::Weapons::Weapon& AddWeapon(Engine::GameObject& enemy) {
        auto& gun = Engine::GameObject::Create("Gun");
        gun.GetTransform().SetParent(&enemy.GetTransform());
        auto& weapon = gun.AddComponent<Quor::Weapons::Weapon>();
        weapon.Initialize(*fighter);
        // The expected values come from these flat amounts: a fighter with no attack speed of its
        // own gives 0 + 2 = 2, hence a time modifier of 1 / 2 = 0.5.
        weapon.IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 2.0f);
        weapon.IncreaseCombatAttribute(CombatantAttributes::WeaponRange, CombatantAttributeModType::Flat, 50.0f);
        return weapon;
    }

    std::unique_ptr<Engine::Log::CaptureSink> sink;
    Quor::Combat::Combatant* fighter = nullptr;
};

// --- The sequencer ---------------------------------------------------------

class Sequencer : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        Engine::Time::SetFixedDeltaTime(0.125);  // exact in binary: no rounding at the edges
    }
    // Steps until the entry hands over to the next value (0 when it never does in 40).
    int StepsToSwitch(Quor::AI::States::SubStateSwitch& states, SubStateSequencer& sequencer) {
        for (int step = 1; step <= 40; ++step) {
            sequencer.Update();
            if (states.SubStateValue() != 1) return step;
        }
        return 0;
    }
};

// `modifier` may matter only where `scaled` is true. The unscaled rows of 0.25 s therefore carry
// 0.5 and 2: if those were applied, the step counts would be 2 and 4 instead of 3 and 2.
struct TimerCase {
    const char* name;
    TimerStyle style;
    float duration;
    bool scaled;
    float modifier;
    int steps;
};

TEST_F(Sequencer, TimerStylesAndAttackSpeedScaling) {
    const std::vector<TimerCase> cases = {
        // Counting up must pass the duration: 0.125, 0.25 (equal, not past), 0.375.
        {"up", TimerStyle::CountUp, 0.25f, false, 0.5f, 3},
        {"up scaled by half", TimerStyle::CountUp, 0.25f, true, 0.5f, 2},
        {"up zero: the first step", TimerStyle::CountUp, 0.0f, false, 1.0f, 1},
        // Counting down ends at or below 0: 0.125, 0.
        {"down", TimerStyle::CountDown, 0.25f, false, 2.0f, 2},
        {"down scaled by two", TimerStyle::CountDown, 0.25f, true, 2.0f, 4},
        {"down zero: the first step", TimerStyle::CountDown, 0.0f, true, 2.0f, 1},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Quor::AI::States::SubStateSwitch states;
        float modifier = c.modifier;
        SubStateSequencer sequencer(states, [&] { return modifier; });
        TimedSubState entry;
        entry.value = 1;
        entry.next = 2;
        entry.style = c.style;
        entry.duration = [d = c.duration] { return d; };
        entry.scaledByAttackSpeed = c.scaled;
        sequencer.Add(entry);
        sequencer.Begin(1);
        EXPECT_EQ(StepsToSwitch(states, sequencer), c.steps);
        EXPECT_EQ(states.SubStateValue(), 2);
        EXPECT_EQ(states.CurrentSubState(), nullptr);  // the last value has no entry
        // Entered again, the timer starts afresh (nothing carried over).
        sequencer.Begin(1);
        EXPECT_EQ(StepsToSwitch(states, sequencer), c.steps);
    }
}

// Follows the chain 1, 3, 4. The first entry is past its zero duration from the first step on, so
// only the gate keeps it. Its onStep runs in all three updates, including the one that ends it,
// and its onDone comes before the next entry's onEnter.
TEST_F(Sequencer, ChainRunsHooksInOrderAndAGateHoldsTheSwitch) {
    Quor::AI::States::SubStateSwitch states;
    SubStateSequencer sequencer(states, [] { return 1.0f; });
    bool facing = false;
    auto note = [](std::string line) { return [line] { Journal().push_back(line); }; };
    TimedSubState first;
    first.value = 1;
    first.next = 3;
    first.style = TimerStyle::CountUp;
    first.duration = [] { return 0.0f; };
    first.onEnter = note("enter 1");
    first.onStep = note("step 1");
    first.gate = [&] { return facing; };
    first.onDone = note("done 1");
    sequencer.Add(first);
    TimedSubState second;
    second.value = 3;
    second.next = 4;
    // No style is set: the default counts down, so 0.125 reaches 0 in a single step, where
    // counting up would only be equal and need a second one.
    second.duration = [] { return 0.125f; };
    second.onEnter = note("enter 3");
    sequencer.Add(second);

    sequencer.Begin(1);
    sequencer.Update();
    sequencer.Update();
    EXPECT_EQ(states.SubStateValue(), 1);  // past its time but not facing
    facing = true;
    // The update that switches does not also step the new entry. With only 0.125 s to run, the
    // second entry would otherwise be over at once and the value would already be 4.
    sequencer.Update();
    EXPECT_EQ(states.SubStateValue(), 3);
    sequencer.Update();
    EXPECT_EQ(states.SubStateValue(), 4);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter 1", "step 1", "step 1", "step 1", "done 1", "enter 3"}));
}

// A tweened entry driven by hand: `start` keeps each completion it is given.
struct HandTween {
    // One element for each start, in order, so the index tells which stay in the state a
    // completion belongs to.
    std::vector<std::function<void()>> completions;
    bool running = true;
    // The hooks capture `this`, so the HandTween must stay where it is and outlive any sequencer
    // that may still call them.
    TweenedSubState Entry(int value, int next) {
        TweenedSubState entry;
        entry.value = value;
        entry.next = next;
        entry.start = [this](std::function<void()> complete) { completions.push_back(std::move(complete)); };
        entry.tweenRunning = [this] { return running; };
        entry.onDone = [] { Journal().push_back("done"); };
        entry.onExit = [] { Journal().push_back("exit"); };
        return entry;
    }
};

// A completion acts by itself, outside Update, so an entry is not stranded when its state is no
// longer stepped. It works once: the second call finds its stay over, and the journal holds one
// done followed by one exit.
TEST_F(Sequencer, ATweenedEntryEndsOnItsCompletionOnceAlsoAfterItsStateWasLeft) {
    Quor::AI::States::SubStateSwitch states;
    SubStateSequencer sequencer(states, [] { return 1.0f; });
    HandTween tween;
    sequencer.Add(tween.Entry(1, 2));
    sequencer.Begin(1);
    ASSERT_EQ(tween.completions.size(), 1u);
    for (int step = 0; step < 5; ++step) sequencer.Update();
    EXPECT_EQ(states.SubStateValue(), 1);  // no timer: it waits for the tween
    EXPECT_FLOAT_EQ(sequencer.Timer(), 5 * 0.125f);
    // Not stepped any more (its state was left): the completion still switches.
    tween.completions[0]();
    EXPECT_EQ(states.SubStateValue(), 2);
    tween.completions[0]();  // a second call is no second end
    EXPECT_EQ(Journal(), (std::vector<std::string>{"done", "exit"}));
}

// A completion is tied to the stay that started it, not to the value. Index 0 belongs to the first
// Begin(1) and index 1 to the second, so after the re-entry only index 1 may switch from 1 to 2.
TEST_F(Sequencer, ACompletionFromAnEarlierStayDoesNothing) {
    Quor::AI::States::SubStateSwitch states;
    SubStateSequencer sequencer(states, [] { return 1.0f; });
    HandTween tween;
    sequencer.Add(tween.Entry(1, 2));
    sequencer.Begin(1);
    sequencer.Begin(1);  // entered again before the first tween ended
    ASSERT_EQ(tween.completions.size(), 2u);
    tween.completions[0]();
    EXPECT_EQ(states.SubStateValue(), 1);
    tween.completions[1]();
    EXPECT_EQ(states.SubStateValue(), 2);
    // Nor one arriving after the controller moved on to another value.
    sequencer.Begin(1);
    // The value 3 has no entry, so no tween starts and index 2 is still the newest completion, now
    // from a stay that has ended.
    sequencer.Begin(3);
    tween.completions[2]();
    EXPECT_EQ(states.SubStateValue(), 3);
}

// The sequencer also asks tweenRunning as it steps. While the answer is true the entry waits; a
// false ends it with the same done and exit hooks as a completion, so an interrupted tween cannot
// hold the sub-state forever.
TEST_F(Sequencer, ATweenStoppedWithoutItsCompletionGoesOnAtTheNextStep) {
    Quor::AI::States::SubStateSwitch states;
    SubStateSequencer sequencer(states, [] { return 1.0f; });
    HandTween tween;
    sequencer.Add(tween.Entry(1, 2));
    sequencer.Begin(1);
    sequencer.Update();
    EXPECT_EQ(states.SubStateValue(), 1);
    tween.running = false;  // the body left tween control, the completion never came
    sequencer.Update();
    EXPECT_EQ(states.SubStateValue(), 2);
    tween.completions[0]();  // a late completion is no second end
    EXPECT_EQ(Journal(), (std::vector<std::string>{"done", "exit"}));
}

TEST_F(Sequencer, ATweenStartedOnTheFirstStepWaitsForThatStep) {
    Quor::AI::States::SubStateSwitch states;
    SubStateSequencer sequencer(states, [] { return 1.0f; });
    HandTween tween;
    TweenedSubState entry = tween.Entry(1, 2);
    entry.startOnFirstStep = true;
    sequencer.Add(entry);
    sequencer.Begin(1);
    EXPECT_TRUE(tween.completions.empty());
    tween.running = false;  // not yet started: nothing to be stranded by
    // This step starts the tween and must not judge it yet: tweenRunning answers false here, and
    // acting on that would move on to 2 before the new tween had begun.
    sequencer.Update();
    ASSERT_EQ(tween.completions.size(), 1u);
    EXPECT_EQ(states.SubStateValue(), 1);
    tween.completions[0]();
    EXPECT_EQ(states.SubStateValue(), 2);
}

TEST_F(Sequencer, AStepWhoseHookSwitchedAwayDoesNotRunTheNextEntrysTimer) {
    Quor::AI::States::SubStateSwitch states;
    SubStateSequencer sequencer(states, [] { return 1.0f; });
    TimedSubState leaving;
    leaving.value = 1;
    leaving.next = 2;
    leaving.style = TimerStyle::CountUp;
    leaving.duration = [] { return 100.0f; };
    leaving.onStep = [&] { states.SetSubState(3); };
    sequencer.Add(leaving);
    TimedSubState after;
    after.value = 3;
    after.next = 4;
    after.duration = [] { return 0.25f; };
    sequencer.Add(after);
    sequencer.Begin(1);
    sequencer.Update();
    EXPECT_EQ(states.SubStateValue(), 3);
    // The second entry was loaded with its full 0.25 when the hook switched. Had the rest of the
    // step run on with it, the count-down would read 0.25 - 0.125 = 0.125.
    EXPECT_FLOAT_EQ(sequencer.Timer(), 0.25f);  // untouched by the step that left 1
}

TEST_F(Sequencer, ACompletionOutlivingTheSequencerIsHarmless) {
    HandTween tween;
    {
        // The inner scope destroys the sequencer and its switch, while the tween declared outside
        // keeps the completion. Calling it then must reach neither of them nor the hooks, hence
        // the empty journal.
        Quor::AI::States::SubStateSwitch states;
        SubStateSequencer sequencer(states, [] { return 1.0f; });
        sequencer.Add(tween.Entry(1, 2));
        sequencer.Begin(1);
    }
    ASSERT_EQ(tween.completions.size(), 1u);
    tween.completions[0]();
    EXPECT_TRUE(Journal().empty());
}

// With neither style nor duration set, the entry ends by the first step. The two journal lines
// come from two ways out, the timer's end and Begin(3), so clean-up placed in onExit covers both.
TEST_F(Sequencer, ATimedEntrysExitRunsWhenItIsLeft) {
    Quor::AI::States::SubStateSwitch states;
    SubStateSequencer sequencer(states, [] { return 1.0f; });
    TimedSubState entry;
    entry.value = 1;
    entry.next = 2;
    entry.onExit = [] { Journal().push_back("exit"); };
    sequencer.Add(entry);
    sequencer.Begin(1);
    sequencer.Update();
    EXPECT_EQ(states.SubStateValue(), 2);
    sequencer.Begin(1);
    sequencer.Begin(3);  // left early by the controller
    EXPECT_EQ(Journal(), (std::vector<std::string>{"exit", "exit"}));
}

// --- The attack base ---------------------------------------------------------

class ProbeAttack : public AttackController {
public:
    int starts = 0;
    using AttackController::DistanceToPlayer;

protected:
    void AttackStart() override { ++starts; }
    void AttackUpdate() override {}
    void AttackStop() override {}
    void OnAwake() override {}
};

// The weapon joins after activation and is still found once frames have run. The modifier is 1 / 2
// = 0.5, the inverse of the attack speed: it serves as a factor for durations, so a faster
// attacker gets shorter times.
TEST_F(ControllerTest, AttackSpeedModifierAndRangeCombineTheTaggedWeapon) {
    auto& object = MakeEnemyObject();
    auto& attack = object.AddComponent<ProbeAttack>();
    object.SetActive(true);
    auto& weapon = AddWeapon(object);
    Frames(2);
    ASSERT_EQ(attack.Weapon(), &weapon);
    EXPECT_FLOAT_EQ(attack.AttackSpeedModifier(), 0.5f);
    EXPECT_FLOAT_EQ(attack.AttackRange(), 50.0f);

    attack.StateEnter();
    EXPECT_EQ(fighter->CurrentWeapon(), &weapon);
    EXPECT_EQ(attack.starts, 1);
}

TEST_F(ControllerTest, AttackSpeedNotAboveZeroReadsOneAndIsLoggedOnce) {
    auto& object = MakeEnemyObject();
    auto& attack = object.AddComponent<ProbeAttack>();
    object.SetActive(true);
    AddWeapon(object);
    // Cancels the weapon's amount: -2 + 2 = 0. The modifier is one divided by this sum, which has
    // no usable result at 0, so 1 takes its place and leaves durations as they are.
    fighter->IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, -2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(attack.AttackSpeedModifier(), 1.0f);
    EXPECT_FLOAT_EQ(attack.AttackSpeedModifier(), 1.0f);
    EXPECT_EQ(sink->Count(Level::Warning), 1u);
}

TEST_F(ControllerTest, TagMatchingNoWeaponReadsTheFightersOwnTotals) {
    auto& object = MakeEnemyObject();
    auto& attack = object.AddComponent<ProbeAttack>();
    attack.SetAttackTag("slam");
    fighter->IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, 4.0f);
    fighter->IncreaseCombatAttribute(CombatantAttributes::WeaponRange, CombatantAttributeModType::Flat, 7.0f);
    object.SetActive(true);
    AddWeapon(object);
    Frames(2);
    EXPECT_TRUE(sink->Contains(Level::Error, "Attack with tag slam cannot be found on: Enemy"));
    EXPECT_EQ(attack.Weapon(), nullptr);
    // 1 / 4 = 0.25 and the range of 7 come from the fighter alone. Had the weapon with the other
    // tag been counted in, the sums would be 6 and 57.
    EXPECT_FLOAT_EQ(attack.AttackSpeedModifier(), 0.25f);
    EXPECT_FLOAT_EQ(attack.AttackRange(), 7.0f);
    attack.StateEnter();  // no weapon: the current one is left alone
    EXPECT_EQ(fighter->CurrentWeapon(), nullptr);
}

TEST_F(ControllerTest, TheFirstOfTwoWeaponsWithTheTagIsUsed) {
    auto& object = MakeEnemyObject();
    auto& attack = object.AddComponent<ProbeAttack>();
    object.SetActive(true);
    auto& first = AddWeapon(object);
    AddWeapon(object);
    Frames(1);
    EXPECT_EQ(attack.Weapon(), &first);
}

// --- A controller that could not set itself up ---------------------------------

TEST_F(ControllerTest, AttackWithoutAHeroIsInertAndNeverHoldsAMachine) {
    using Machine = Quor::AI::States::SimpleEnemyStateMachine;
    auto& object = MakeEnemyObject();
    object.AddComponent<ScriptedEnemy>();
    auto& attack = object.AddComponent<BasicAttackController>();
    auto& machine = object.AddComponent<Machine>();
    const char* names[] = {"move", "idle", "stagger", "stun"};
    const int slots[] = {Machine::MoveSlot, Machine::IdleSlot, Machine::StaggerSlot, Machine::StunSlot};
    const EnemyStateValue values[] = {EnemyStateValue::Moving, EnemyStateValue::Idling, EnemyStateValue::Staggered,
                                      EnemyStateValue::Stunned};
    std::vector<ScriptedState*> states;
    for (int i = 0; i < 4; ++i) {
        auto& state = object.AddComponent<ScriptedState>();
        state.name = names[i];
        state.value = values[i];
        machine.SetSlot(slots[i], &state);
        states.push_back(&state);
    }
    machine.SetSlot(Machine::AttackSlot, &attack);
    object.SetActive(true);
    AddWeapon(object);
    Frames(1);
    EXPECT_TRUE(sink->Contains(Level::Error, "Failed to find the PlayerController"));
    EXPECT_FALSE(attack.IsSetUp());
    // Together these two answers keep a machine free: it is refused on the way in, and let out at
    // once if it got in regardless.
    EXPECT_FALSE(attack.CanTransitionIn());
    EXPECT_TRUE(attack.ShouldTransitionOut());

    // Entered anyway: nothing happens (the weapon is not made current, no preparation runs).
    attack.StateEnter();
    attack.StateUpdate();
    EXPECT_EQ(fighter->CurrentWeapon(), nullptr);
    EXPECT_FALSE(attack.HasFinishedAttack());

    // The machine chases and never enters it, however long the hero is in range.
    states[1]->shouldOut = true;  // idle done
    states[0]->shouldOut = true;  // in range
    Frames(20, 0.02);
    EXPECT_EQ(machine.CurrentValue(), EnemyStateValue::Moving);
}

// --- The plain idle and move states ----------------------------------------------

TEST_F(ControllerTest, IdleEndsAfterItsTimeAndAnEarlyReentryEndsAtTheFirstTimer) {
    auto& object = MakeEnemyObject();
    auto& idle = object.AddComponent<BasicIdleController>();
    idle.Tuning().idleTime = 1.0f;
    object.SetActive(true);
    Frames(1);
    idle.StateEnter();
    Frames(30, 0.02);  // 0.6 s
    EXPECT_FALSE(idle.ShouldTransitionOut());
    // Leaving does not cancel the running timer, so its end still counts for the next stay, which
    // can therefore be shorter than idleTime.
    idle.StateExit();
    idle.StateEnter();  // a second timer starts; the first keeps running
    Frames(25, 0.02);   // 1.1 s after the first entry, 0.5 s after the second
    EXPECT_TRUE(idle.ShouldTransitionOut());
    idle.StateExit();
    idle.StateEnter();
    // Entering clears the finished mark of the stay before; without that the third stay would be
    // over as it began.
    EXPECT_FALSE(idle.ShouldTransitionOut());
}

TEST_F(ControllerTest, MoveControllersAddTheirSpeedsToTheFightersFlatMovementSpeed) {
    auto& object = MakeEnemyObject();
    object.AddComponent<BasicMoveController>();
    // A second component of the same type adds to the attribute and does not overwrite it: 1 + 1 =
    // 2.
    object.AddComponent<BasicMoveController>();
    object.SetActive(true);
    Frames(2);
    // Two of the default speed 1 each.
    EXPECT_FLOAT_EQ(fighter->GetCombatAttributeModifier(CombatantAttributes::MovementSpeed,
                                                        CombatantAttributeModType::Flat),
                    2.0f);
    EXPECT_FLOAT_EQ(fighter->GetCombatAttribute(CombatantAttributes::MovementSpeed), 2.0f);
}

}  // namespace
}  // namespace MachineTesting
