#pragma once
// The bases of the idle, stagger and stun states: each finds the enemy's
// VisualController at creation and maps the state's three calls to its own
// start / update / stop hooks.

#include "enemies/state_machine/i_machine_parts.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace Engine {
class Animator;
}
namespace Quor {
class VisualController;
}

namespace Quor::AI::Controllers {

// What the three share: the model, and answers for the machines' atoms.
class ReactionController : public Engine::Component, public States::ITransitionState {
public:
    bool CanTransitionIn() const override { return true; }
    bool ShouldTransitionOut() const override { return false; }

protected:
    void Awake() override;
    Engine::Animator* Animator() const;
    // Sets the model's bool parameter; nothing without an animator.
    void SetAnimatorBool(int id, bool value) const;

    Engine::Ref<VisualController> visualController;
};

class IdleController : public ReactionController {
public:
    static const int IdlingAnimId;
    void StateEnter() final { IdleStart(); }
    void StateUpdate() final { IdleUpdate(); }
    void StateExit() final { IdleStop(); }
    States::EnemyStateValue StateValue() const final { return States::EnemyStateValue::Idling; }
    bool ShouldTransitionOut() const override = 0;

protected:
    virtual void IdleStart() = 0;
    virtual void IdleUpdate() = 0;
    virtual void IdleStop() = 0;
};

class StaggerController : public ReactionController {
public:
    static const int StaggerAnimId;
    void StateEnter() final { StaggerStart(); }
    void StateUpdate() final { StaggerUpdate(); }
    void StateExit() final { StaggerStop(); }
    States::EnemyStateValue StateValue() const final { return States::EnemyStateValue::Staggered; }

protected:
    virtual void StaggerStart() = 0;
    virtual void StaggerUpdate() = 0;
    virtual void StaggerStop() = 0;
};

class StunController : public ReactionController {
public:
    static const int StunAnimId;
    void StateEnter() final { StunStart(); }
    void StateUpdate() final { StunUpdate(); }
    void StateExit() final { StunStop(); }
    States::EnemyStateValue StateValue() const final { return States::EnemyStateValue::Stunned; }

protected:
    virtual void StunStart() = 0;
    virtual void StunUpdate() = 0;
    virtual void StunStop() = 0;
};

}  // namespace Quor::AI::Controllers
