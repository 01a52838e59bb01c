/*
 * Runs an enemy's states from a table that derived classes supply: slots hold the states, and rows
 * say when to go from one to another. Awake collects the slots, checks the required ones and
 * builds the transitions, whose conditions ask the states and the enemy's status each time they
 * are evaluated. Start enters the first slot, except on an object with a Boss component, which
 * waits for StartStateMachine. SetStateValue is the way in for a state requested by value.
 */
#include "enemies/state_machine/enemy_state_machine.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "presentation/boss/boss.h"

#include <algorithm>
#include <string>

namespace Quor::AI::States {

// Only the table's address is kept, so the table must outlive the machine. A negative count
// becomes 0, as it would otherwise convert to a huge size.
EnemyStateMachine::EnemyStateMachine(const MachineTable& machineTable)
    : table(&machineTable), slots(static_cast<std::size_t>(std::max(machineTable.slotCount, 0))) {}

// Null empties the slot; a component that is no IEnemyState throws. Awake copies the slots into
// the transitions, so a slot changed later does not alter their source or destination.
void EnemyStateMachine::SetSlot(int slot, Engine::Component* state) {
    if (slot < 0 || slot >= static_cast<int>(slots.size()))
        throw Engine::ProgrammingError("EnemyStateMachine: no slot " + std::to_string(slot) + " (Parameter 'slot')");
    auto* typed = dynamic_cast<IEnemyState*>(state);
    if (state && !typed)
        throw Engine::ProgrammingError("EnemyStateMachine: the component is not a state (Parameter 'state')");
    slots[slot] = typed ? Engine::InterfaceRef<IEnemyState>(*state, *typed) : Engine::InterfaceRef<IEnemyState>();
}

// Unlike SetSlot, reading a slot outside the range gives an empty reference instead of throwing.
Engine::InterfaceRef<IEnemyState> EnemyStateMachine::SlotRef(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return {};
    return slots[slot];
}

IEnemyState* EnemyStateMachine::Slot(int slot) const { return SlotRef(slot).Get(); }

bool EnemyStateMachine::CanBeInterrupted() const {
    const auto& set = table->uninterruptible;
    return std::find(set.begin(), set.end(), StateValue()) == set.end();
}

void EnemyStateMachine::Awake() {
    isIntro = GetComponent<Boss>() != nullptr;
    CollectSlots();
    for (const SlotCheck& check : table->checks) {
        if (!Slot(check.slot)) {
            Engine::Log::Error("{0}{1}", check.message, GetGameObject().Name());
            // Leaves before the status and the transitions are set, so only the first missing
            // state is logged.
            return;
        }
    }
    enemy = Engine::InterfaceRef<IEnemyStatus>::Of(GetComponent<IEnemyStatus>());
    std::vector<StateTransition<EnemyStateValue>> transitions;
    transitions.reserve(table->rows.size());
    for (const TransitionRow& row : table->rows) {
        StateTransition<EnemyStateValue> transition;
        transition.SourceState = SlotRef(row.source);
        transition.DestinationState = SlotRef(row.destination);
        // The row is captured by reference and lives in the table. A row without conditions leaves
        // Condition unset.
        if (!row.conditions.empty()) transition.Condition = [this, &row] { return Holds(row); };
        if (row.onComplete) transition.OnComplete = [this, &row] { row.onComplete(*this); };
        transition.IsGlobal = row.isGlobal;
        transition.IsDirectTransition = row.isDirect;
        transitions.push_back(std::move(transition));
    }
    SetTransitions(std::move(transitions));
}

void EnemyStateMachine::Start() {
    if (!isIntro) EnterSlot(table->firstSlot);
}

void EnemyStateMachine::StartStateMachine() {
    isIntro = false;
    // Runs before the first state is entered, so what it prepares is there when that state begins.
    if (table->onStart) table->onStart(*this);
    EnterSlot(table->firstSlot);
}

void EnemyStateMachine::EnterSlot(int slot) { SetState(SlotRef(slot)); }

void EnemyStateMachine::SetStateValue(EnemyStateValue stateValue) {
    int slot = kNoSlot;
    // A chooser replaces the value map entirely; the map is not tried when it returns kNoSlot.
    if (table->chooser) {
        slot = table->chooser(*this, stateValue);
    } else {
        for (const auto& [value, mapped] : table->valueMap)
            if (value == stateValue) {
                slot = mapped;
                break;
            }
    }
    // An unhandled value leaves the current state as it is.
    if (slot == kNoSlot) {
        Engine::Log::Warning("Unhandled state: {0}", ToString(stateValue));
        return;
    }
    EnterSlot(slot);
}

bool EnemyStateMachine::Holds(const TransitionRow& row) const {
    for (const ConditionAtom& atom : row.conditions)
        if (!Holds(atom)) return false;
    return true;
}

bool EnemyStateMachine::Holds(const ConditionAtom& atom) const {
    bool result = false;
    const IEnemyStatus* status = enemy.Get();
    switch (atom.atom) {
        case Atom::ShouldTransitionOut:
        case Atom::CanTransitionIn: {
            // An empty slot, or a state without ITransitionState, counts as false.
            const auto* state = dynamic_cast<const ITransitionState*>(Slot(atom.slot));
            result = state && (atom.atom == Atom::ShouldTransitionOut ? state->ShouldTransitionOut()
                                                                        : state->CanTransitionIn());
            break;
        }
        case Atom::EnemyIdle: result = status && status->IsIdle(); break;
        case Atom::EnemyStaggered: result = status && status->IsStaggered(); break;
        case Atom::EnemyStunned: result = status && status->IsStunned(); break;
        case Atom::CanBeInterrupted: result = CanBeInterrupted(); break;
        case Atom::Custom: result = atom.custom && atom.custom(*this); break;
    }
    // Negation comes last, so a negated test of something absent is true: a negated EnemyIdle
    // holds when there is no status.
    return atom.negate ? !result : result;
}

}  // namespace Quor::AI::States
