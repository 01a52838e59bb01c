/*
 * Supplies the table and the slots of an enemy that idles, moves, attacks, staggers and is
 * stunned. The shared table joins two rows for moving and attacking with the common reaction rows,
 * and the base class builds the transitions from them in that order. CollectSlots fills the slots
 * from the authored references before the table's checks are run.
 */
#include "enemies/machines/simple_enemy_state_machine.h"

#include "enemies/controllers/attack_controller.h"
#include "enemies/controllers/move_controller.h"
#include "enemies/controllers/reaction_controllers.h"
#include "engine/content/type_builder.h"

namespace Quor::AI::States {

const MachineTable& SimpleEnemyStateMachine::MachineData() {
    static const MachineTable table = [] {
        MachineTable t;
        t.name = "SimpleEnemyStateMachine";
        t.slotCount = SlotCount;
        t.firstSlot = IdleSlot;
        // The stun controller is not checked: a missing one is entered as no state.
        t.checks = {{MoveSlot, "No MoveController on "},
                    {AttackSlot, "No AttackController on "},
                    {IdleSlot, "No IdleController on "},
                    {StaggerSlot, "No StaggerController on "}};
        // Attacking is not in the list, so CanBeInterrupted stays true during an attack.
        t.uninterruptible = {EnemyStateValue::Dead, EnemyStateValue::Staggered};
        // All conditions of a row must hold: the enemy leaves its move for an attack only when the
        // move wants to end and the attack can begin. If just one of the two is true, it keeps
        // moving.
        t.rows = {
            {MoveSlot, AttackSlot, {Out(MoveSlot), In(AttackSlot)}},
            {AttackSlot, MoveSlot, {Out(AttackSlot), In(MoveSlot)}},
        };
        for (TransitionRow& row : ReactionRows(IdleSlot, MoveSlot, StaggerSlot, StunSlot)) t.rows.push_back(row);
        t.valueMap = {{EnemyStateValue::Idling, IdleSlot},
                      {EnemyStateValue::Moving, MoveSlot},
                      {EnemyStateValue::Attacking, AttackSlot},
                      {EnemyStateValue::Stunned, StunSlot},
                      {EnemyStateValue::Staggered, StaggerSlot}};
        return t;
    }();
    return table;
}

// An unset reference leaves its slot empty, which is what the checks look for; the first one found
// empty stops the rest of the waking.
void SimpleEnemyStateMachine::CollectSlots() {
    if (moveController) SetSlot(MoveSlot, moveController.Get());
    if (attackController) SetSlot(AttackSlot, attackController.Get());
    if (idleController) SetSlot(IdleSlot, idleController.Get());
    if (staggerController) SetSlot(StaggerSlot, staggerController.Get());
    if (stunController) SetSlot(StunSlot, stunController.Get());
}

// The strings are the field names offered to content; renaming a member does not change them.
void SimpleEnemyStateMachine::Describe(Engine::Content::TypeBuilder<SimpleEnemyStateMachine>& type) {
    type.Field("moveController", &SimpleEnemyStateMachine::moveController)
        .Field("attackController", &SimpleEnemyStateMachine::attackController)
        .Field("idleController", &SimpleEnemyStateMachine::idleController)
        .Field("staggerController", &SimpleEnemyStateMachine::staggerController)
        .Field("stunController", &SimpleEnemyStateMachine::stunController);
}

}  // namespace Quor::AI::States
