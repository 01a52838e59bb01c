#pragma once
// StateMachine<T>: holds the current state and an ordered list of
// transitions; each physics step it updates the current state, then takes at
// most one transition: the first in list order that may leave the current
// state (or is global) and whose condition holds.

#include "enemies/state_machine/state.h"
#include "engine/object/component.h"

#include <vector>

namespace Quor::AI::States {

template <class T>
class StateMachine : public Engine::Component {
public:
    // Leaves the intro and enters the machine's first state.
    virtual void StartStateMachine() = 0;
    bool IsIntro() const { return isIntro; }

protected:
    // Enters the state the machine keeps for a value; the base does nothing.
    virtual void SetStateValue(T /*stateValue*/) {}

    // The current state's value; T{} (Undefined) while no state is current.
    T StateValue() const {
        IState<T>* state = currentState.Get();
        return state ? state->StateValue() : T{};
    }
    IState<T>* CurrentState() const { return currentState.Get(); }

    // Exits the current state, stores the new one (it may be absent) and
    // enters it; the current state itself is exited and entered again.
    void SetState(Engine::InterfaceRef<IState<T>> newState) {
        if (IState<T>* old = currentState.Get()) old->StateExit();
        currentState = newState;
        if (IState<T>* entered = currentState.Get()) entered->StateEnter();
    }

    std::vector<StateTransition<T>>& Transitions() { return transitions; }
    const std::vector<StateTransition<T>>& Transitions() const { return transitions; }
    void SetTransitions(std::vector<StateTransition<T>> value) { transitions = std::move(value); }

    void FixedUpdate() override {
        if (isIntro) return;
        if (IState<T>* state = currentState.Get()) state->StateUpdate();
        CheckTransitionConditions();
    }

    bool isIntro = false;

private:
    bool CanCheckForTransitionFrom(const StateTransition<T>& transition) const {
        return transition.IsGlobal || (currentState && transition.SourceState == currentState);
    }

    void CheckTransitionConditions() {
        for (const StateTransition<T>& transition : transitions) {
            if (!CanCheckForTransitionFrom(transition) || !transition.ShouldTransition()) continue;
            if (transition.IsDirectTransition)
                SetState(transition.DestinationState);
            else if (IState<T>* destination = transition.DestinationState.Get())
                SetStateValue(destination->StateValue());
            if (transition.OnComplete) transition.OnComplete();
            return;
        }
    }

    std::vector<StateTransition<T>> transitions;
    Engine::InterfaceRef<IState<T>> currentState;
};

}  // namespace Quor::AI::States
