#pragma once
// GameplayController: the singleton of a level scene. So far it holds the
// gameplay state with its two static change notifications and the abort that
// a relaunch uses; the level flow itself is built on top of these.

#include "core/gameplay_state.h"
#include "core/multicast_event.h"
#include "engine/object/component.h"

namespace Quor {

class GameplayController : public Engine::Component {
public:
    // Raised with the old state before and the new state after every change;
    // static, so they outlive level scenes.
    static inline MulticastEvent<GameplayState> ExitingState;
    static inline MulticastEvent<GameplayState> EnteredState;

    // The controller of the loaded level scene, or nullptr.
    static GameplayController* Instance();

    GameplayState CurrentState() const { return currentState; }
    // ExitingState(old), then the state is set, then EnteredState(new).
    void ChangeState(GameplayState newState);
    // Ends the run at once for a relaunch: time scale 1, then Aborting.
    void AbortGameMode();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameplayState currentState = GameplayState::Undefined;
};

}  // namespace Quor
