/*
 * Supplies the table and the slots of an enemy that idles, moves, staggers and is stunned but has
 * no attack state. The table is built once and shared by all machines of this type, while the
 * controllers belong to each instance. The base class calls CollectSlots while waking and then
 * turns the table's rows into transitions.
 */
#include "enemies/machines/no_attack_state_machine.h"

#include "enemies/controllers/move_controller.h"
#include "enemies/controllers/reaction_controllers.h"
#include "engine/content/type_builder.h"

namespace Quor::AI::States {

// The table is a function static because the base class keeps a pointer to it and its transitions
// refer to its rows.
const MachineTable& NoAttackStateMachine::MachineData() {
    static const MachineTable table = [] {
        MachineTable t;
        t.name = "NoAttackStateMachine";
        t.slotCount = SlotCount;
        t.firstSlot = IdleSlot;
        t.uninterruptible = {EnemyStateValue::Dead, EnemyStateValue::Staggered, EnemyStateValue::Attacking};
        // All four arguments are values of the same enum, so a swapped pair would still compile;
        // their order here differs from the order in the enum.
        t.rows = ReactionRows(IdleSlot, MoveSlot, StaggerSlot, StunSlot);
        // Attacking has no state here: SetStateValue warns "Unhandled state: Attacking".
        t.valueMap = {{EnemyStateValue::Idling, IdleSlot},
                      {EnemyStateValue::Moving, MoveSlot},
                      {EnemyStateValue::Stunned, StunSlot},
                      {EnemyStateValue::Staggered, StaggerSlot}};
        return t;
    }();
    return table;
}

// A controller that is not set leaves its slot empty. The table lists no checks, so waking goes on
// without reporting it.
void NoAttackStateMachine::CollectSlots() {
    if (moveController) SetSlot(MoveSlot, moveController.Get());
    if (stunController) SetSlot(StunSlot, stunController.Get());
    if (staggerController) SetSlot(StaggerSlot, staggerController.Get());
    if (idleController) SetSlot(IdleSlot, idleController.Get());
}

void NoAttackStateMachine::Describe(Engine::Content::TypeBuilder<NoAttackStateMachine>& type) {
    type.Field("moveController", &NoAttackStateMachine::moveController)
        .Field("stunController", &NoAttackStateMachine::stunController)
        .Field("staggerController", &NoAttackStateMachine::staggerController)
        .Field("idleController", &NoAttackStateMachine::idleController);
}

}  // namespace Quor::AI::States
