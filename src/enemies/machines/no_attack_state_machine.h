#pragma once
// NoAttackStateMachine: an enemy that only moves (one that hurts by contact).
// Once moving it moves until its idle flag, a stagger or a stun.

#include "enemies/state_machine/enemy_state_machine.h"
#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"

namespace Quor::AI::Controllers {
class IdleController;
class MoveController;
class StaggerController;
class StunController;
}  // namespace Quor::AI::Controllers

namespace Quor::AI::States {

class NoAttackStateMachine : public EnemyStateMachine {
public:
    enum Slots { MoveSlot, StunSlot, StaggerSlot, IdleSlot, SlotCount };
    static const MachineTable& MachineData();

    NoAttackStateMachine() : EnemyStateMachine(MachineData()) {}
    static void Describe(Engine::Content::TypeBuilder<NoAttackStateMachine>& type);

protected:
    void CollectSlots() override;

private:
    Engine::Ref<Controllers::MoveController> moveController;
    Engine::Ref<Controllers::StunController> stunController;
    Engine::Ref<Controllers::StaggerController> staggerController;
    Engine::Ref<Controllers::IdleController> idleController;
};

}  // namespace Quor::AI::States
