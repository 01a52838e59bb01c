#pragma once
// PelgraStateMachine: the burrowed appendage. It alternates between idle and
// its attack only and ignores stagger, stun and the idle flag; a value other
// than idle or attack is logged as an error.

#include "enemies/state_machine/enemy_state_machine.h"
#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"

namespace Quor::AI::Controllers {
class AttackController;
class IdleController;
}  // namespace Quor::AI::Controllers

namespace Quor::AI::States {

class PelgraStateMachine : public EnemyStateMachine {
public:
    enum Slots { IdleSlot, AttackSlot, SlotCount };
    static const MachineTable& MachineData();

    PelgraStateMachine() : EnemyStateMachine(MachineData()) {}
    static void Describe(Engine::Content::TypeBuilder<PelgraStateMachine>& type);

protected:
    void CollectSlots() override;
    void SetStateValue(EnemyStateValue stateValue) override;

private:
    Engine::Ref<Controllers::IdleController> idleController;
    Engine::Ref<Controllers::AttackController> attackController;
};

}  // namespace Quor::AI::States
