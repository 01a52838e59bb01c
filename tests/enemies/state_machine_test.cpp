// The enemy state machine on scripted stub states: each case is a table of
// steps (what changes before the physics step, and what the states hear in it).

#include "enemies/state_machine/enemy_state_machine.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "engine/object/game_object.h"
#include "presentation/boss/boss.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Quor::AI::States;
using V = EnemyStateValue;

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class StubState : public Engine::Component, public ITransitionState {
public:
    std::string name;
    V value = V::Idling;
    bool canIn = true;
    bool shouldOut = false;
    void StateEnter() override { Journal().push_back("enter " + name); }
    void StateUpdate() override { Journal().push_back("update " + name); }
    void StateExit() override { Journal().push_back("exit " + name); }
    V StateValue() const override { return value; }
    bool CanTransitionIn() const override { return canIn; }
    bool ShouldTransitionOut() const override { return shouldOut; }
};

class StubEnemy : public Engine::Component, public IEnemyStatus {
public:
    bool idle = false, staggered = false, stunned = false;
    bool IsIdle() const override { return idle; }
    bool IsStaggered() const override { return staggered; }
    bool IsStunned() const override { return stunned; }
};

enum Slots { Idle, Move, Attack, Stagger, Stun, Attack2, SlotCount };

bool countedGate = false;
bool CountedOut(const EnemyStateMachine&) { return countedGate; }

// A machine of the usual shape, plus rows that show the framework's rules.
const MachineTable& TestTable() {
    static const MachineTable table = [] {
        MachineTable t;
        t.name = "TestMachine";
        t.slotCount = SlotCount;
        t.firstSlot = Idle;
        t.checks = {{Move, "No MoveController on "}, {Attack, "No AttackController on "}, {Idle, "No IdleController on "}};
        t.rows = {
            {Move, Attack, {Out(Move), In(Attack)}, [](EnemyStateMachine&) { Journal().push_back("complete"); }},
            {Attack, Move, {Out(Attack), In(Move)}},
            {Idle, Move, {Out(Idle)}},
            // A gate on a custom atom: by value from Attack2's value (Attacking -> Attack), or directly.
            {Idle, Attack2, {Test(CountedOut)}},
            {Move, Attack2, {Test(CountedOut)}, nullptr, false, true},
            // A regular row whose source is never current.
            {Stun, Attack, {Test(CountedOut)}},
            {kNoSlot, Idle, {Is(Atom::CanBeInterrupted), Is(Atom::EnemyIdle)}, nullptr, true},
            {kNoSlot, Stagger, {Is(Atom::EnemyStaggered)}, nullptr, true, true},
            {kNoSlot, Stun, {Is(Atom::EnemyStunned)}, nullptr, true, true},
            {Stun, Idle, {Is(Atom::EnemyStunned, true)}},
        };
        t.valueMap = {{V::Idling, Idle}, {V::Moving, Move}, {V::Attacking, Attack}, {V::Stunned, Stun}};
        return t;
    }();
    return table;
}

class TestMachine : public EnemyStateMachine {
public:
    TestMachine() : EnemyStateMachine(TestTable()) {}
    void Step() { FixedUpdate(); }
    V Value() const { return StateValue(); }
    using EnemyStateMachine::SetStateValue;
};

struct Step {
    std::function<void()> change;
    std::vector<std::string> heard;
    V value;
};

class EnemyMachine : public EngineTesting::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Journal().clear();
        countedGate = false;
    }
    // An enemy with stub states in every slot (but `missing`), woken and started.
    void MakeEnemy(bool boss = false, int missing = -1) {
        object = &Engine::GameObject::Create("Enemy");
        object->SetActive(false);
        enemy = &object->AddComponent<StubEnemy>();
        if (boss) object->AddComponent<Quor::Boss>();
        machine = &object->AddComponent<TestMachine>();
        const char* names[] = {"idle", "move", "attack", "stagger", "stun", "attack2"};
        const V values[] = {V::Idling, V::Moving, V::Attacking, V::Staggered, V::Stunned, V::Attacking};
        for (int s = 0; s < SlotCount; ++s) {
            states[s] = &object->AddComponent<StubState>();
            states[s]->name = names[s];
            states[s]->value = values[s];
            if (s != missing) machine->SetSlot(s, states[s]);
        }
        object->SetActive(true);
        Frames(1, 0.001);  // its first frame: Start, no physics step yet
    }
    void Run(const std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            Journal().clear();
            if (steps[i].change) steps[i].change();
            machine->Step();
            EXPECT_EQ(Journal(), steps[i].heard);
            EXPECT_EQ(machine->Value(), steps[i].value);
        }
    }

    Engine::GameObject* object = nullptr;
    StubEnemy* enemy = nullptr;
    TestMachine* machine = nullptr;
    StubState* states[SlotCount] = {};
};

TEST_F(EnemyMachine, EntersItsFirstStateAtStartThenUpdatesAndTakesOneTransitionPerStep) {
    MakeEnemy();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter idle"}));
    Run({
        {nullptr, {"update idle"}, V::Idling},
        // The state entered in a step is first updated in the next.
        {[&] { states[Idle]->shouldOut = true; }, {"update idle", "exit idle", "enter move"}, V::Moving},
        {nullptr, {"update move"}, V::Moving},
    });
}

TEST_F(EnemyMachine, ListOrderIsPriorityAndAGlobalTransitionReEntersEveryStep) {
    MakeEnemy();
    Run({
        {[&] { states[Idle]->shouldOut = true; }, {"update idle", "exit idle", "enter move"}, V::Moving},
        // Move -> attack and the global stagger both hold: the earlier row wins,
        // and its completion action runs after the new state's enter.
        {[&] {
             states[Move]->shouldOut = true;
             enemy->staggered = true;
         },
         {"update move", "exit move", "enter attack", "complete"}, V::Attacking},
        {nullptr, {"update attack", "exit attack", "enter stagger"}, V::Staggered},
        // Its destination is current: exited and entered again, every step.
        {nullptr, {"update stagger", "exit stagger", "enter stagger"}, V::Staggered},
        {nullptr, {"update stagger", "exit stagger", "enter stagger"}, V::Staggered},
        // Idle is not taken while staggered (cannot be interrupted), and the
        // gated rows hold but none leaves the current state.
        {[&] {
             enemy->staggered = false;
             enemy->idle = true;
             countedGate = true;
         },
         {"update stagger"}, V::Staggered},
    });
}

TEST_F(EnemyMachine, DirectTransitionsEnterTheirStateAndOthersTheStateForTheValue) {
    MakeEnemy();
    Run({
        // From idle the row to attack2 is by value: Attacking maps to attack.
        {[&] { countedGate = true; }, {"update idle", "exit idle", "enter attack"}, V::Attacking},
        {[&] {
             countedGate = false;
             states[Attack]->shouldOut = true;
         },
         {"update attack", "exit attack", "enter move"}, V::Moving},
        // From move the row to attack2 is direct (move -> attack does not hold).
        {[&] { countedGate = true; }, {"update move", "exit move", "enter attack2"}, V::Attacking},
    });
}

TEST_F(EnemyMachine, AStunReEntersWhileItLastsThenLeadsBackToIdle) {
    MakeEnemy();
    Run({
        {[&] { enemy->stunned = true; }, {"update idle", "exit idle", "enter stun"}, V::Stunned},
        {nullptr, {"update stun", "exit stun", "enter stun"}, V::Stunned},
        {[&] { enemy->stunned = false; }, {"update stun", "exit stun", "enter idle"}, V::Idling},
        {nullptr, {"update idle"}, V::Idling},
    });
}

TEST_F(EnemyMachine, ABossIsHeldForItsIntroUntilStartStateMachine) {
    MakeEnemy(true);
    EXPECT_TRUE(machine->IsIntro());
    EXPECT_TRUE(Journal().empty());
    Run({
        // A global transition holds, but nothing is evaluated during the intro.
        {[&] { enemy->stunned = true; }, {}, V::Undefined},
        {nullptr, {}, V::Undefined},
    });
    Journal().clear();
    enemy->stunned = false;
    machine->StartStateMachine();
    EXPECT_FALSE(machine->IsIntro());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter idle"}));
    Run({{nullptr, {"update idle"}, V::Idling}});
}

TEST_F(EnemyMachine, AMissingControllerIsLoggedAndTheMachineBuildsNothing) {
    Engine::Log::CaptureSink sink;
    MakeEnemy(false, Attack);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "No AttackController on Enemy"));
    EXPECT_FALSE(machine->IsBuilt());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter idle"}));
    Run({{[&] { states[Idle]->shouldOut = true; }, {"update idle"}, V::Idling}});
}

TEST_F(EnemyMachine, UnmappedValuesWarnAndNoCurrentStateReadsUndefined) {
    Engine::Log::CaptureSink sink;
    MakeEnemy(true);
    // No state yet: Undefined, which may be interrupted.
    EXPECT_EQ(machine->Value(), V::Undefined);
    EXPECT_TRUE(machine->CanBeInterrupted());
    machine->StartStateMachine();
    Journal().clear();
    machine->SetStateValue(V::Stomp);
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Warning, "Unhandled state: Stomp"));
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(machine->Value(), V::Idling);
    // A state destroyed while current reads as none.
    Engine::Destroy(*states[Idle]);
    Frames(1, 0.001);
    EXPECT_EQ(machine->Value(), V::Undefined);
}

TEST(SubStates, SwitchingExitsTheOldAndAValueWithoutAnEntryLeavesNone) {
    SubStateSwitch subStates;
    std::vector<std::string> heard;
    subStates.SubStateMap[1] = {[&] { heard.push_back("enter 1"); }, [&] { heard.push_back("update 1"); },
                                [&] { heard.push_back("exit 1"); }};
    subStates.SubStateMap[2] = {nullptr, nullptr, [&] { heard.push_back("exit 2"); }};
    subStates.SetSubState(1);
    subStates.Update();
    subStates.SetSubState(2);
    subStates.Update();
    subStates.SetSubState(7);
    subStates.Update();
    EXPECT_EQ(heard, (std::vector<std::string>{"enter 1", "update 1", "exit 1", "exit 2"}));
    EXPECT_EQ(subStates.SubStateValue(), 7);
    EXPECT_EQ(subStates.CurrentSubState(), nullptr);
}

}  // namespace
