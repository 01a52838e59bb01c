#pragma once
// The pieces of a state machine: a state, a transition between states, and
// the sub-states a long state switches through by its own code.

#include "engine/object/interface_ref.h"

#include <functional>
#include <map>

namespace Quor::AI::States {

template <class T>
class IState {
public:
    virtual void StateEnter() = 0;
    virtual void StateUpdate() = 0;
    virtual void StateExit() = 0;
    virtual T StateValue() const = 0;

protected:
    ~IState() = default;
};

template <class T>
struct StateTransition {
    Engine::InterfaceRef<IState<T>> SourceState;       // ignored when IsGlobal
    Engine::InterfaceRef<IState<T>> DestinationState;
    std::function<bool()> Condition;                   // absent: never taken
    std::function<void()> OnComplete;                  // run after the transition is taken
    bool IsGlobal = false;                             // may be taken from any state
    bool IsDirectTransition = false;                   // enter DestinationState itself, not the state for its value

    bool ShouldTransition() const { return Condition && Condition(); }
};

struct EnemySubState {
    std::function<void()> Enter;
    std::function<void()> Update;
    std::function<void()> Exit;
};

// A state's table of sub-states by value and the one that is current.
class SubStateSwitch {
public:
    std::map<int, EnemySubState> SubStateMap;

    // Exits the current sub-state, then enters the one for the value; a value
    // without an entry leaves no current sub-state.
    void SetSubState(int newSubStateValue) {
        if (currentSubState && currentSubState->Exit) currentSubState->Exit();
        subStateValue = newSubStateValue;
        auto it = SubStateMap.find(newSubStateValue);
        currentSubState = it == SubStateMap.end() ? nullptr : &it->second;
        if (currentSubState && currentSubState->Enter) currentSubState->Enter();
    }
    // Runs the current sub-state's Update, if any.
    void Update() {
        if (currentSubState && currentSubState->Update) currentSubState->Update();
    }
    int SubStateValue() const { return subStateValue; }
    const EnemySubState* CurrentSubState() const { return currentSubState; }

private:
    int subStateValue = 0;
    EnemySubState* currentSubState = nullptr;
};

}  // namespace Quor::AI::States
