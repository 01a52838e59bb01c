#pragma once
// What the machines read of their states and of the enemy, as the least
// interfaces: the controller bases implement ITransitionState, the enemy's
// root component IEnemyStatus.

#include "enemies/state_machine/enemy_state_value.h"
#include "enemies/state_machine/state.h"

namespace Quor::AI::States {

using IEnemyState = IState<EnemyStateValue>;

class ITransitionState : public IEnemyState {
public:
    // The state may be entered now.
    virtual bool CanTransitionIn() const = 0;
    // The state wants to be left now.
    virtual bool ShouldTransitionOut() const = 0;

protected:
    ~ITransitionState() = default;
};

class IEnemyStatus {
public:
    virtual bool IsIdle() const = 0;
    virtual bool IsStaggered() const = 0;
    virtual bool IsStunned() const = 0;

protected:
    ~IEnemyStatus() = default;
};

}  // namespace Quor::AI::States
