/*
 * Supplies the table and the slots of an enemy that switches between idle and attack. Both rows
 * ask the attack state alone, and there are no rows for stagger, stun or the idle flag. A state
 * value from outside is filtered here before the base class looks it up in the table.
 */
#include "enemies/machines/pelgra_state_machine.h"

#include "enemies/controllers/attack_controller.h"
#include "enemies/controllers/reaction_controllers.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"

namespace Quor::AI::States {

const MachineTable& PelgraStateMachine::MachineData() {
    static const MachineTable table = [] {
        MachineTable t;
        t.name = "PelgraStateMachine";
        t.slotCount = SlotCount;
        t.firstSlot = IdleSlot;
        // With an empty list CanBeInterrupted is true in both states, even during the attack.
        t.uninterruptible = {};
        t.rows = {
            // The idle controller is not asked.
            {IdleSlot, AttackSlot, {In(AttackSlot)}},
            {AttackSlot, IdleSlot, {Out(AttackSlot)}},
        };
        t.valueMap = {{EnemyStateValue::Idling, IdleSlot}, {EnemyStateValue::Attacking, AttackSlot}};
        return t;
    }();
    return table;
}

// Refuses other values before the base class sees them, so they are logged as an error instead of
// its warning, and the current state stays. Staggered, for example, returns here without a slot
// being entered.
void PelgraStateMachine::SetStateValue(EnemyStateValue stateValue) {
    if (stateValue != EnemyStateValue::Idling && stateValue != EnemyStateValue::Attacking) {
        Engine::Log::Error("Unhandled state: {0}", ToString(stateValue));
        return;
    }
    EnemyStateMachine::SetStateValue(stateValue);
}

// No checks are listed in the table, so an unset controller just leaves its slot empty.
void PelgraStateMachine::CollectSlots() {
    if (idleController) SetSlot(IdleSlot, idleController.Get());
    if (attackController) SetSlot(AttackSlot, attackController.Get());
}

void PelgraStateMachine::Describe(Engine::Content::TypeBuilder<PelgraStateMachine>& type) {
    type.Field("idleController", &PelgraStateMachine::idleController)
        .Field("attackController", &PelgraStateMachine::attackController);
}

}  // namespace Quor::AI::States
