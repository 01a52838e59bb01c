#pragma once
// IGameMode: the rules of a level scene (which rooms follow each other, when
// combat starts and ends, how experience turns into run levels, how the run
// ends). GameplayController knows its mode only through this contract.
//
// What the controller relies on from every mode:
// - Init is called exactly once, before anything else; the mode keeps the controller.
// - The mode follows GameplayController::EnteredState (and ExitingState where it
//   needs it) itself, subscribing while its object is enabled.
// - Every state change goes through GameplayController::ChangeState; a change
//   that follows from another change or from an event is deferred by one frame
//   with a routine the mode starts on itself:
//     StartRoutine(controller.DelayChangeState(GameplayState::PreCombat));
//   Deferrals made that way are cancelled when the game mode is aborted.
// - LevelUpCost and MaxPlayerLevel are valid from Setup on.
// - TryGoToNextLevel either moves to the next room or ends the run.

#include "core/mode_type.h"

#include <memory>
#include <vector>

namespace Quor {
class GameplayController;
}
namespace Quor::AI {
class EnemyController;
}
namespace Quor::Levels {
class Level;
class LevelAsset;
}  // namespace Quor::Levels
namespace Quor::GameApi::DataObjects {
class ResourceModel;
}

namespace Quor {

class IGameMode {
public:
    virtual ~IGameMode() = default;

    virtual Quor::ModeType ModeType() const = 0;
    // The room currently built, or nullptr.
    virtual Levels::Level* CurrentLevel() const = 0;
    // The asset the current room was built from, or nullptr.
    virtual const Levels::LevelAsset* CurrentLevelAsset() const = 0;
    // The run's difficulty scale.
    virtual float TotalScale() const = 0;
    virtual int MaxPlayerLevel() const = 0;
    // Experience needed from the current run level to the next.
    virtual int LevelUpCost() const = 0;

    virtual void Init(GameplayController& controller) = 0;
    // The hero left the room through its exit.
    virtual void TryGoToNextLevel() = 0;
    virtual bool HasNextLevel() const = 0;
    // The hero's intro ended.
    virtual void IntroFinished() = 0;
    // The starting-ability screen closed.
    virtual void SelectAbilityFinished() = 0;
    // A level-up screen finished and the pending count was lowered.
    virtual void PostPlayerLevelUp() = 0;
    // The experience bar finished animating a gain.
    virtual void PostGainedXp() = 0;
    // Called after the controller's enemy lists were updated.
    virtual void EnemySpawned(AI::EnemyController* enemy) = 0;
    // Called after experience, finisher points and lists were updated.
    virtual void EnemyDied(AI::EnemyController* enemy) = 0;
    // The loot the run holds so far.
    virtual std::vector<std::shared_ptr<GameApi::DataObjects::ResourceModel>> GetCurrentLoot() const = 0;
};

}  // namespace Quor
