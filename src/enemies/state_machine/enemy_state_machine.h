#pragma once
// EnemyStateMachine: the one machine of every enemy, driven by a MachineTable.
// Concrete machines give their table and fill their slots with the
// controller components of the enemy (from content, or SetSlot in code)
// before the object wakes. At creation the machine checks its slots, finds
// the enemy's status on its object and builds its transitions; it enters its
// first state at its first frame unless the enemy is a boss held for its intro.

#include "enemies/state_machine/i_machine_parts.h"
#include "enemies/state_machine/machine_table.h"
#include "enemies/state_machine/state_machine.h"

#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"

#include <vector>

namespace Quor::AI::States {

class EnemyStateMachine : public StateMachine<EnemyStateValue> {
public:
    // The table must outlive the machine (a static of the concrete machine).
    explicit EnemyStateMachine(const MachineTable& table);

    void StartStateMachine() override;

    // Fills a slot with a component implementing IEnemyState (or clears it);
    // used before the object wakes. Throws ProgrammingError for a slot out of range.
    void SetSlot(int slot, Engine::Component* state);
    IEnemyState* Slot(int slot) const;
    // False while the current value is one of the table's uninterruptible ones.
    bool CanBeInterrupted() const;
    const IEnemyStatus* Enemy() const { return enemy.Get(); }
    const MachineTable& Table() const { return *table; }
    EnemyStateValue CurrentValue() const { return StateValue(); }
    // The transitions were built (every required slot present).
    bool IsBuilt() const { return !Transitions().empty(); }

protected:
    void Awake() override;
    void Start() override;
    void SetStateValue(EnemyStateValue stateValue) override;
    // Content-authored machines copy their authored references into the slots here.
    virtual void CollectSlots() {}
    // The slot's state as the transitions hold it.
    Engine::InterfaceRef<IEnemyState> SlotRef(int slot) const;

private:
    bool Holds(const ConditionAtom& atom) const;
    bool Holds(const TransitionRow& row) const;
    void EnterSlot(int slot);

    const MachineTable* table;
    std::vector<Engine::InterfaceRef<IEnemyState>> slots;
    Engine::InterfaceRef<IEnemyStatus> enemy;
};

}  // namespace Quor::AI::States
