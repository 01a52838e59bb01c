// The plain enemy machines on scripted states: each case is a table of steps
// (what changes before the physics step, what the states hear in it, and the
// value the machine is in after it).

#include "enemies/machines/no_attack_state_machine.h"
#include "enemies/machines/pelgra_state_machine.h"
#include "enemies/machines/simple_enemy_state_machine.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "machine_test_stubs.h"
#include "presentation/boss/boss.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MachineTesting {
namespace {

using namespace Quor::AI::States;
using V = EnemyStateValue;
using Lines = std::vector<std::string>;

// Exposes the machine's step and value lookup to the tests.
template <class Machine>
class Driven : public Machine {
public:
    // Runs one machine step directly, without an engine frame, so the journal holds what that step
    // alone caused.
    void Step() { this->FixedUpdate(); }
    V Value() const { return this->CurrentValue(); }
    // Asks for a state by value and bypasses the conditions between states, which lets a test
    // reach values that the transitions would not.
    void Request(V value) { this->SetStateValue(value); }
};

// One row of a test table. An empty change leaves things as they are, and heard must match the
// whole journal of the step in order, so an unexpected extra call fails too.
struct Step {
    std::function<void()> change;
    Lines heard;
    V value;
};

// Make builds an enemy out of scripted states that write what they hear into the journal, and Run
// plays a table of steps against its machine. Tests steer the outcome through the flags on enemy
// and on the entries of states, which both belong to the latest enemy made.
class PlainMachines : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sink = std::make_unique<Engine::Log::CaptureSink>();
        // The journal is shared between tests, so lines of an earlier one would otherwise show up
        // in this one.
        Journal().clear();
    }
    void TearDown() override {
        // The engine goes down first, while the sink can still take what it logs.
        EngineFixture::TearDown();
        sink.reset();
    }

    // An enemy with one scripted state per named slot (none for kNoSlot
    // names), woken and past its first frame.
    template <class Machine>
    Driven<Machine>& Make(const std::vector<std::pair<int, std::pair<std::string, V>>>& slots, bool boss = false) {
        auto& object = Engine::GameObject::Create("Enemy");
        // Kept inactive until the components and slots are in place, so the machine wakes with its
        // references set.
        object.SetActive(false);
        enemy = &object.AddComponent<ScriptedEnemy>();
        // Its presence is what makes the simple machine wait for StartStateMachine.
        if (boss) object.AddComponent<Quor::Boss>();
        auto& machine = object.AddComponent<Driven<Machine>>();
        for (const auto& [slot, state] : slots) {
            auto& scripted = object.AddComponent<ScriptedState>();
            scripted.name = state.first;
            scripted.value = state.second;
            // Keyed by the name used in the journal, so states["idle"] is the state behind "enter
            // idle".
            states[state.first] = &scripted;
            machine.SetSlot(slot, &scripted);
        }
        object.SetActive(true);
        // The frame is so short that no machine step runs in it: the first state is entered but
        // not yet updated, and the journal reads just "enter idle".
        Frames(1, 0.001);
        return machine;
    }

    template <class Machine>
    void Run(Driven<Machine>& machine, const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            // Cleared before the change is made, so whatever the change itself sets off counts
            // towards this step.
            Journal().clear();
            if (steps[i].change) steps[i].change();
            machine.Step();
            EXPECT_EQ(Journal(), steps[i].heard);
            EXPECT_EQ(machine.Value(), steps[i].value);
        }
    }

    // Fills all five slots of the simple machine; tests about missing references call Make with
    // fewer.
    Driven<SimpleEnemyStateMachine>& MakeSimple(bool boss = false) {
        using M = SimpleEnemyStateMachine;
        return Make<M>({{M::MoveSlot, {"move", V::Moving}},
                        {M::AttackSlot, {"attack", V::Attacking}},
                        {M::IdleSlot, {"idle", V::Idling}},
                        {M::StaggerSlot, {"stagger", V::Staggered}},
                        {M::StunSlot, {"stun", V::Stunned}}},
                       boss);
    }

    std::unique_ptr<Engine::Log::CaptureSink> sink;
    ScriptedEnemy* enemy = nullptr;
    std::map<std::string, ScriptedState*> states;
};

// Shows the order within a step: the current state is updated, the conditions are asked, then the
// old state is left and the new one entered. The new state gets its first update in the next step.
TEST_F(PlainMachines, SimpleMachineChasesAttacksAndReturnsToTheChase) {
    auto& machine = MakeSimple();
    EXPECT_EQ(Journal(), Lines{"enter idle"});
    Run(machine, {
        {nullptr, {"update idle"}, V::Idling},
        {[&] { states["idle"]->shouldOut = true; }, {"update idle", "exit idle", "enter move"}, V::Moving},
        // In range but the attack may not start: the chase goes on.
        {[&] { states["move"]->shouldOut = true; states["attack"]->canIn = false; }, {"update move"}, V::Moving},
        {[&] { states["attack"]->canIn = true; }, {"update move", "exit move", "enter attack"}, V::Attacking},
        {[&] { states["attack"]->shouldOut = true; }, {"update attack", "exit attack", "enter move"}, V::Moving},
    });
}

TEST_F(PlainMachines, SimpleMachineConditionsStopAtTheirFirstFalsePart) {
    auto& machine = MakeSimple();
    Run(machine, {{[&] { states["idle"]->shouldOut = true; }, {"update idle", "exit idle", "enter move"}, V::Moving}});
    // The counter of how often the attack was asked is reset after the way into the chase, so it
    // covers the next step alone.
    states["attack"]->asked = 0;
    Run(machine, {{nullptr, {"update move"}, V::Moving}});  // the move does not want out
    // Move wants out and attack can start are both needed for this transition. As the first is
    // false, the second must not be asked at all.
    EXPECT_EQ(states["attack"]->asked, 0);
}

// Both flags are set throughout the first three steps and stagger wins each time. It is also left
// and entered again in each of them, so a state here must bear being re-entered while its flag
// lasts.
TEST_F(PlainMachines, SimpleMachineStaggerBeatsStunAndReentersEveryStep) {
    auto& machine = MakeSimple();
    auto both = [&] { enemy->staggered = enemy->stunned = true; };
    Run(machine, {
        {both, {"update idle", "exit idle", "enter stagger"}, V::Staggered},
        {nullptr, {"update stagger", "exit stagger", "enter stagger"}, V::Staggered},
        // The idle flag changes nothing while staggered.
        {[&] { enemy->idle = true; }, {"update stagger", "exit stagger", "enter stagger"}, V::Staggered},
        // Stagger has no way out; with its flag gone the stun still comes second.
        {[&] { enemy->staggered = false; }, {"update stagger", "exit stagger", "enter stun"}, V::Stunned},
    });
}

// With the stagger flag gone and just the idle flag set, the machine remains in stagger and merely
// updates it. A stun, by contrast, leads on to idle once its flag is cleared.
TEST_F(PlainMachines, SimpleMachineIgnoresTheIdleFlagWhileStaggered) {
    auto& machine = MakeSimple();
    Run(machine, {
        {[&] { enemy->staggered = true; }, {"update idle", "exit idle", "enter stagger"}, V::Staggered},
        {[&] { enemy->staggered = false; enemy->idle = true; }, {"update stagger"}, V::Staggered},
        {nullptr, {"update stagger"}, V::Staggered},
    });
}

TEST_F(PlainMachines, SimpleMachineStunDuringAnAttackLeadsToIdle) {
    auto& machine = MakeSimple();
    // Idle and move are set to leave from the start, so each lasts a single step and the attack is
    // reached in two.
    states["idle"]->shouldOut = true;
    states["move"]->shouldOut = true;
    // The last row ends in idle although idle already wants out: a step makes one transition, and
    // the move would follow in the next.
    Run(machine, {
        {nullptr, {"update idle", "exit idle", "enter move"}, V::Moving},
        {nullptr, {"update move", "exit move", "enter attack"}, V::Attacking},
        {[&] { enemy->stunned = true; }, {"update attack", "exit attack", "enter stun"}, V::Stunned},
        {nullptr, {"update stun", "exit stun", "enter stun"}, V::Stunned},
        {[&] { enemy->stunned = false; }, {"update stun", "exit stun", "enter idle"}, V::Idling},
    });
}

// The flag stays set for all three steps. It re-enters idle in the first, loses to idle's own way
// out in the second, and pulls the machine back out of the move in the third.
TEST_F(PlainMachines, SimpleMachineIdleFlagReentersIdleUntilTheIdleIsDoneFirst) {
    auto& machine = MakeSimple();
    Run(machine, {
        {[&] { enemy->idle = true; }, {"update idle", "exit idle", "enter idle"}, V::Idling},
        // Idle done in the same step: idle -> move comes earlier in the list.
        {[&] { states["idle"]->shouldOut = true; }, {"update idle", "exit idle", "enter move"}, V::Moving},
        {nullptr, {"update move", "exit move", "enter idle"}, V::Idling},
    });
}

TEST_F(PlainMachines, SimpleMachineMissingReferenceLogsTheFirstAndBuildsNothing) {
    using M = SimpleEnemyStateMachine;
    // Attack, stagger and stun are all absent, yet one error is expected, since the check stops at
    // the first gap it finds.
    auto& machine = Make<M>({{M::MoveSlot, {"move", V::Moving}}, {M::IdleSlot, {"idle", V::Idling}}});
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "No AttackController on Enemy"));
    EXPECT_EQ(sink->Count(Engine::Log::Level::Error), 1u);
    EXPECT_FALSE(machine.IsBuilt());
    EXPECT_EQ(Journal(), Lines{"enter idle"});  // the first state is still entered
    // Idle asks to leave, but a machine that was not built has no transitions to act on it, so the
    // state is just updated.
    states["idle"]->shouldOut = true;
    Run(machine, {{nullptr, {"update idle"}, V::Idling}});
}

TEST_F(PlainMachines, SimpleMachineWithoutStunControllerIsBuiltAndAStunEntersNoState) {
    using M = SimpleEnemyStateMachine;
    // Everything but the stun slot. Unlike a missing attack this is accepted without an error.
    auto& machine = Make<M>({{M::MoveSlot, {"move", V::Moving}},
                             {M::AttackSlot, {"attack", V::Attacking}},
                             {M::IdleSlot, {"idle", V::Idling}},
                             {M::StaggerSlot, {"stagger", V::Staggered}}});
    EXPECT_TRUE(machine.IsBuilt());
    // The stun row's destination is absent, so no value reaches the machine.
    Run(machine, {{[&] { enemy->stunned = true; }, {"update idle"}, V::Idling}});
    EXPECT_EQ(sink->Count(Engine::Log::Level::Warning), 0u);
}

TEST_F(PlainMachines, SimpleMachineHeldForTheIntroUntilStarted) {
    auto& machine = MakeSimple(/*boss=*/true);
    EXPECT_TRUE(Journal().empty());
    // Set before the start to show that a held machine does not even update: the step hears
    // nothing and the value is Undefined.
    states["idle"]->shouldOut = true;
    Run(machine, {{nullptr, {}, V::Undefined}});
    Journal().clear();
    machine.StartStateMachine();
    // The start enters the first state at once, without waiting for the next step.
    EXPECT_EQ(Journal(), Lines{"enter idle"});
    Run(machine, {{nullptr, {"update idle", "exit idle", "enter move"}, V::Moving}});
}


TEST_F(PlainMachines, NoAttackMachineMovesUntilIdledAndWarnsForAnAttack) {
    using M = NoAttackStateMachine;
    auto& machine = Make<M>({{M::MoveSlot, {"move", V::Moving}},
                             {M::StunSlot, {"stun", V::Stunned}},
                             {M::StaggerSlot, {"stagger", V::Staggered}},
                             {M::IdleSlot, {"idle", V::Idling}}});
    EXPECT_EQ(sink->Count(Engine::Log::Level::Error), 0u);  // it checks no reference
    // The move asks to leave in the second row and is ignored; it takes the enemy's idle flag in
    // the third. Once that flag is cleared, idle stays until it is done itself.
    Run(machine, {
        {[&] { states["idle"]->shouldOut = true; }, {"update idle", "exit idle", "enter move"}, V::Moving},
        // Nothing but the global rows leaves the move.
        {[&] { states["move"]->shouldOut = true; }, {"update move"}, V::Moving},
        {[&] { enemy->idle = true; states["idle"]->shouldOut = false; }, {"update move", "exit move", "enter idle"},
         V::Idling},
        {[&] { enemy->idle = false; }, {"update idle"}, V::Idling},
        {[&] { states["idle"]->shouldOut = true; }, {"update idle", "exit idle", "enter move"}, V::Moving},
    });
    Journal().clear();
    // This machine has no state for Attacking, so the request ends in a warning, with no exit or
    // enter heard and the move still current.
    machine.Request(V::Attacking);
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Warning, "Unhandled state: Attacking"));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(machine.Value(), V::Moving);
}

TEST_F(PlainMachines, NoAttackMachineCannotBeIdledInAnAttackingState) {
    using M = NoAttackStateMachine;
    // A move state that reports Attacking (content wiring an attack as the mover).
    auto& machine = Make<M>({{M::MoveSlot, {"move", V::Attacking}}, {M::IdleSlot, {"idle", V::Idling}}});
    // The request finds the state in the move slot, but the machine's value is the one that state
    // reports, Attacking. The idle flag is then refused because of that value, not because of the
    // slot.
    machine.Request(V::Moving);
    Journal().clear();
    Run(machine, {{[&] { enemy->idle = true; }, {"update move"}, V::Attacking}});
}

TEST_F(PlainMachines, PelgraAlternatesIdleAndAttackAndIgnoresTheEnemyFlags) {
    using M = PelgraStateMachine;
    auto& machine = Make<M>({{M::IdleSlot, {"idle", V::Idling}}, {M::AttackSlot, {"attack", V::Attacking}}});
    // All three flags are raised in the first row and stay up for the whole table, so the later
    // rows also show that they change nothing.
    Run(machine, {
        // The attack may start: it is entered in the first step after idle (the idle is not asked).
        {[&] { enemy->staggered = enemy->stunned = enemy->idle = true; }, {"update idle", "exit idle", "enter attack"},
         V::Attacking},
        {nullptr, {"update attack"}, V::Attacking},
        {[&] { states["attack"]->shouldOut = true; }, {"update attack", "exit attack", "enter idle"}, V::Idling},
        {[&] { states["attack"]->canIn = false; }, {"update idle"}, V::Idling},
    });
    // Leaving idle depends on the attack being able to start and nothing else: idle stays while it
    // cannot, and is not asked whether it is done.
    EXPECT_EQ(states["idle"]->asked, 0);
}

TEST_F(PlainMachines, PelgraLogsAnErrorForEveryOtherValue) {
    using M = PelgraStateMachine;
    auto& machine = Make<M>({{M::IdleSlot, {"idle", V::Idling}}, {M::AttackSlot, {"attack", V::Attacking}}});
    states["attack"]->canIn = false;
    Journal().clear();
    // One error for each of the four values and no warning, where the machine without an attack
    // warns instead. The empty journal below shows that idle was not left.
    for (V value : {V::Moving, V::Stunned, V::Staggered, V::Dead}) machine.Request(value);
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "Unhandled state: Moving"));
    EXPECT_TRUE(sink->Contains(Engine::Log::Level::Error, "Unhandled state: Dead"));
    EXPECT_EQ(sink->Count(Engine::Log::Level::Error), 4u);
    EXPECT_EQ(sink->Count(Engine::Log::Level::Warning), 0u);
    EXPECT_TRUE(Journal().empty());
    // Goes through although the attack's canIn is false, since a request by value does not ask the
    // conditions.
    machine.Request(V::Attacking);
    EXPECT_EQ(Journal(), (Lines{"exit idle", "enter attack"}));
}

}  // namespace
}  // namespace MachineTesting
