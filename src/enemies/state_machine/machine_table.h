#pragma once
// MachineTable: one enemy machine as data. Its controller slots (with the
// error logged when a required one is missing, checked in order), the values
// in which it cannot be interrupted, its transition rows in priority order
// (each a list of condition atoms, all of which must hold, read left to right
// and stopping at the first that fails), and the map from a value to the slot
// it enters, or a chooser hook for machines whose controllers share a value.

#include "enemies/state_machine/enemy_state_value.h"

#include <string>
#include <vector>

namespace Quor::AI::States {

class EnemyStateMachine;

inline constexpr int kNoSlot = -1;

struct SlotCheck {
    int slot = kNoSlot;
    std::string message;  // followed by the object's name, e.g. "No MoveController on "
};

enum class Atom {
    ShouldTransitionOut,  // the slot's state wants to be left
    CanTransitionIn,      // the slot's state may be entered
    EnemyIdle,
    EnemyStaggered,
    EnemyStunned,
    CanBeInterrupted,  // the current value is not in the table's uninterruptible set
    Custom,            // the row's machine-specific test
};

struct ConditionAtom {
    Atom atom = Atom::Custom;
    int slot = kNoSlot;
    bool negate = false;
    bool (*custom)(const EnemyStateMachine&) = nullptr;
};

struct TransitionRow {
    int source = kNoSlot;  // ignored for a global row
    int destination = kNoSlot;
    std::vector<ConditionAtom> conditions;  // empty: never taken
    void (*onComplete)(EnemyStateMachine&) = nullptr;
    bool isGlobal = false;  // G
    bool isDirect = false;  // D
};

struct MachineTable {
    std::string name;
    int slotCount = 0;
    int firstSlot = 0;  // entered at start and by StartStateMachine
    std::vector<SlotCheck> checks;
    std::vector<EnemyStateValue> uninterruptible{EnemyStateValue::Dead, EnemyStateValue::Staggered};
    std::vector<TransitionRow> rows;
    std::vector<std::pair<EnemyStateValue, int>> valueMap;
    // Replaces valueMap when set: the slot for a value, or kNoSlot when unhandled.
    int (*chooser)(const EnemyStateMachine&, EnemyStateValue) = nullptr;
    // Run by StartStateMachine before the first state is entered (counters).
    void (*onStart)(EnemyStateMachine&) = nullptr;
};

// Atom shorthands for tables.
inline ConditionAtom Out(int slot) { return {Atom::ShouldTransitionOut, slot}; }
inline ConditionAtom In(int slot) { return {Atom::CanTransitionIn, slot}; }
inline ConditionAtom Is(Atom atom, bool negate = false) { return {atom, kNoSlot, negate}; }
inline ConditionAtom Test(bool (*custom)(const EnemyStateMachine&), bool negate = false) {
    return {Atom::Custom, kNoSlot, negate, custom};
}

// The rows every walking enemy shares: idle back to moving, the global jumps
// into idle (when interruptible), stagger and stun, and out of a stun to idle.
inline std::vector<TransitionRow> ReactionRows(int idleSlot, int moveSlot, int staggerSlot, int stunSlot) {
    return {
        {idleSlot, moveSlot, {Out(idleSlot)}},
        {kNoSlot, idleSlot, {Is(Atom::CanBeInterrupted), Is(Atom::EnemyIdle)}, nullptr, true},
        {kNoSlot, staggerSlot, {Is(Atom::EnemyStaggered)}, nullptr, true},
        {kNoSlot, stunSlot, {Is(Atom::EnemyStunned)}, nullptr, true},
        {stunSlot, idleSlot, {Is(Atom::EnemyStunned, true)}},
    };
}

}  // namespace Quor::AI::States
