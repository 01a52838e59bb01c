/*
 * Lets a test drive code written against ITransitionState and IEnemyStatus with answers it sets by
 * hand. The public fields are those answers: the transition questions return them unchanged and
 * count the call, while enter, update and exit add a line such as "enter " plus the name to the
 * shared list, so that a test can check their order across several states.
 */
#pragma once
// Scripted stand-ins for an enemy's states and its status flags: every
// state writes what it hears into one journal.

#include "enemies/state_machine/i_machine_parts.h"
#include "engine/object/component.h"

#include <string>
#include <vector>

namespace MachineTesting {

using Quor::AI::States::EnemyStateValue;

// The list lives as long as the process, so entries of an earlier test remain until they are
// cleared.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class ScriptedState : public Engine::Component, public Quor::AI::States::ITransitionState {
public:
    std::string name;
    EnemyStateValue value = EnemyStateValue::Idling;
    bool canIn = true;
    bool shouldOut = false;
    mutable int asked = 0;  // CanTransitionIn / ShouldTransitionOut calls
    void StateEnter() override { Journal().push_back("enter " + name); }
    void StateUpdate() override { Journal().push_back("update " + name); }
    void StateExit() override { Journal().push_back("exit " + name); }
    EnemyStateValue StateValue() const override { return value; }
    bool CanTransitionIn() const override {
        ++asked;
        return canIn;
    }
    bool ShouldTransitionOut() const override {
        ++asked;
        return shouldOut;
    }
};

class ScriptedEnemy : public Engine::Component, public Quor::AI::States::IEnemyStatus {
public:
    bool idle = false, staggered = false, stunned = false;
    bool IsIdle() const override { return idle; }
    bool IsStaggered() const override { return staggered; }
    bool IsStunned() const override { return stunned; }
};

}  // namespace MachineTesting
