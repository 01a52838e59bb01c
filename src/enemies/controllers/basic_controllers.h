#pragma once
// The plain move, idle, stagger and stun states.

#include "enemies/controllers/controller_tuning.h"
#include "enemies/controllers/move_controller.h"
#include "enemies/controllers/reaction_controllers.h"

namespace Engine {
class Routine;
}

namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

// Walks straight at the hero while it is beyond the weapon's range.
class BasicMoveController : public MoveController {
public:
    void SetBodyMover(RigidbodyMover* mover);
    static void Describe(Engine::Content::TypeBuilder<BasicMoveController>& type);

protected:
    void OnAwake() override {}
    void MoveStart() override;
    void MoveUpdate() override;
    void MoveStop() override;

private:
    Engine::Ref<RigidbodyMover> bodyMover;
};

// Idles for idleTime seconds of game time. Leaving the state does not stop
// the timer, so an idle re-entered early may end at the first timer's end.
class BasicIdleController : public IdleController {
public:
    bool ShouldTransitionOut() const override { return shouldExitIdle; }
    BasicIdleTuning& Tuning() { return tuning; }
    static void Describe(Engine::Content::TypeBuilder<BasicIdleController>& type);

protected:
    void IdleStart() override;
    void IdleUpdate() override {}
    void IdleStop() override;

private:
    Engine::Routine IdleTimer();

    BasicIdleTuning tuning;
    bool shouldExitIdle = false;
};

class BasicStaggerController : public StaggerController {
protected:
    void StaggerStart() override { SetAnimatorBool(StaggerAnimId, true); }
    void StaggerUpdate() override {}
    void StaggerStop() override { SetAnimatorBool(StaggerAnimId, false); }
};

class BasicStunController : public StunController {
protected:
    void StunStart() override { SetAnimatorBool(StunAnimId, true); }
    void StunUpdate() override {}
    void StunStop() override { SetAnimatorBool(StunAnimId, false); }
};

}  // namespace Quor::AI::Controllers
