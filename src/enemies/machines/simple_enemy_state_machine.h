#pragma once
// SimpleEnemyStateMachine: the ordinary enemy. It idles, chases with one
// move controller, attacks with one attack controller when in range, and
// follows its enemy's idle flag, stagger and stun.

#include "enemies/state_machine/enemy_state_machine.h"
#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"

namespace Quor::AI::Controllers {
class AttackController;
class IdleController;
class MoveController;
class StaggerController;
class StunController;
}  // namespace Quor::AI::Controllers

namespace Quor::AI::States {

class SimpleEnemyStateMachine : public EnemyStateMachine {
public:
    enum Slots { MoveSlot, AttackSlot, IdleSlot, StaggerSlot, StunSlot, SlotCount };
    static const MachineTable& MachineData();

    SimpleEnemyStateMachine() : EnemyStateMachine(MachineData()) {}
    static void Describe(Engine::Content::TypeBuilder<SimpleEnemyStateMachine>& type);

protected:
    void CollectSlots() override;

private:
    Engine::Ref<Controllers::MoveController> moveController;
    Engine::Ref<Controllers::AttackController> attackController;
    Engine::Ref<Controllers::IdleController> idleController;
    Engine::Ref<Controllers::StaggerController> staggerController;
    Engine::Ref<Controllers::StunController> stunController;
};

}  // namespace Quor::AI::States
