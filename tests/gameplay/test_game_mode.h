#pragma once
// A small chapter-like game mode for driving GameplayController in tests. It
// runs rooms the way a real mode does: every change that follows from another
// is deferred by one frame through the controller's DelayChangeState.

#include "engine/object/component.h"
#include "engine/routine/routine.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_game_mode.h"

#include <string>
#include <vector>

namespace QuorTesting {

class TestGameMode : public Engine::Component, public Quor::IGameMode {
public:
    using State = Quor::GameplayState;

    int rooms = 2;               // rooms in the run
    int maxPlayerLevel = 10;
    int levelUpCost = 100;
    bool autoAdvance = true;     // follow the room flow by itself
    int room = 0;
    int initCalls = 0;
    int postLevelUps = 0;
    int postGainedXps = 0;
    int introsFinished = 0;
    int abilitiesSelected = 0;
    int nextLevelRequests = 0;
    int teardownsHandled = 0;    // what a chapter does on Teardown: end the run, enter the menu
    std::vector<Quor::AI::EnemyController*> spawned;
    std::vector<Quor::AI::EnemyController*> died;
    Quor::GameplayController* controller = nullptr;

    Quor::ModeType ModeType() const override { return Quor::ModeType::Testbed; }
    Quor::Levels::Level* CurrentLevel() const override { return nullptr; }
    const Quor::Levels::LevelAsset* CurrentLevelAsset() const override { return nullptr; }
    float TotalScale() const override { return 0.5f; }
    int MaxPlayerLevel() const override { return maxPlayerLevel; }
    int LevelUpCost() const override { return levelUpCost; }
    void Init(Quor::GameplayController& owner) override {
        controller = &owner;
        ++initCalls;
    }
    void TryGoToNextLevel() override {
        ++nextLevelRequests;
        if (!autoAdvance) return;
        controller->ChangeState(room < rooms ? State::LevelDestruction : State::Teardown);
        if (room < rooms) Defer(State::LevelConstruction);
    }
    bool HasNextLevel() const override { return room < rooms; }
    void IntroFinished() override { ++introsFinished; }
    void SelectAbilityFinished() override { ++abilitiesSelected; }
    void PostPlayerLevelUp() override { ++postLevelUps; }
    void PostGainedXp() override { ++postGainedXps; }
    void EnemySpawned(Quor::AI::EnemyController* enemy) override { spawned.push_back(enemy); }
    void EnemyDied(Quor::AI::EnemyController* enemy) override { died.push_back(enemy); }
    std::vector<std::shared_ptr<Quor::GameApi::DataObjects::ResourceModel>> GetCurrentLoot() const override {
        return {};
    }

    // Starts a one-frame deferred change on this mode's own object.
    void Defer(State state) { StartRoutine(controller->DelayChangeState(state)); }

protected:
    void OnEnable() override {
        subscription = Quor::GameplayController::EnteredState.Subscribe([this](State state) { OnEntered(state); });
    }
    void OnDisable() override { subscription.Reset(); }

private:
    void OnEntered(State state) {
        if (state == State::Teardown) ++teardownsHandled;
        if (!autoAdvance || !controller) return;  // a mode only runs once Init handed it the controller
        switch (state) {
            case State::Setup: Defer(State::LevelConstruction); break;
            case State::LevelConstruction: ++room; Defer(State::PreCombat); break;
            case State::PreCombat: Defer(State::InCombat); break;
            case State::PostCombat: Defer(State::LevelComplete); break;
            default: break;
        }
    }

    Engine::Subscription subscription;
};

}  // namespace QuorTesting
