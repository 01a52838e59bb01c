/*
 * Keeps a single controller reachable through Instance and announces each state change to
 * listeners before and after it happens.
 */
#include "core/gameplay_controller.h"

#include "engine/log/log.h"
#include "engine/object/ref.h"
#include "engine/runtime/time.h"

namespace Quor {

namespace {
Engine::Ref<GameplayController> instance;
}

GameplayController* GameplayController::Instance() { return instance.Get(); }

void GameplayController::Awake() {
    // The first controller keeps the place; a later one has its whole object destroyed.
    if (instance && instance.Get() != this) {
        Engine::Log::Warning("Duplicate GameplayController singleton created. It will be destroyed.");
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
}

void GameplayController::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the controller in use.
    if (instance.Get() == this) instance.Reset();
}

void GameplayController::ChangeState(GameplayState newState) {
    GameplayState old = currentState;
    // Raised while currentState still holds the old state.
    ExitingState.Raise(old);
    currentState = newState;
    EnteredState.Raise(newState);
}

void GameplayController::AbortGameMode() {
    Engine::Time::SetTimeScale(1.0);
    ChangeState(GameplayState::Aborting);
}

}  // namespace Quor
