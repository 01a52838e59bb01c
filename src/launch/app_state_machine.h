#pragma once
// AppStateMachine: the application state of GameController and its changes.
// It owns the current and the pending state, the change events' order
// (changing, then changed, then the caller's callback), the scene load and
// fades that go with a change, and the part of a relaunch that leaves the
// current state (an abandoned fade, a running level aborted to the menu).

#include "launch/game_state.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine {
class Component;
}

namespace Quor {

class AppStateMachine {
public:
    using Callback = std::function<void()>;
    struct Hooks {
        // Loads the authored menu scene; entering InMenu runs it.
        Callback loadMenuScene;
        // Raise GameController's GameStateChanging and GameStateChanged.
        std::function<void(GameState)> raiseChanging;
        std::function<void(GameState)> raiseChanged;
    };

    // owner: the component whose lifetime bounds a fade's late completion.
    AppStateMachine(Engine::Component& owner, Hooks hooks);

    GameState Current() const { return current; }
    std::optional<GameState> Pending() const { return pending; }

    // Moves to another state; Undefined or an unknown value throws, a change
    // to the current state or during another change only warns.
    void ChangeGameState(GameState requested, Callback stateChangedCallback = {});
    // Completes the pending change (after its fade for InLevel); without one
    // it logs an error and returns to the main menu.
    void CompleteGameStateChange(Callback stateChangedCallback);
    // Sets Launching directly, without the change events: the start of a launch.
    void SetLaunching();
    // A relaunch's way out of the current state: drops a change still waiting
    // for its fade, aborts a running level and returns to the menu, then runs
    // continueRelaunch (at once when no level was running).
    void LeaveForRelaunch(Callback continueRelaunch);

    // Fade to black / back through the UI root; the callback runs at once
    // when the UI root is missing or not in a state that allows the fade.
    static void ScreenTransitionOut(Callback callback);
    static void ScreenTransitionIn(Callback callback);

private:
    Engine::Component& owner;
    Hooks hooks;
    GameState current = GameState::Undefined;
    std::optional<GameState> pending;
    // Counts abandoned changes, so that a fade still running for one cannot
    // complete it later.
    std::uint64_t changeGeneration = 0;
};

}  // namespace Quor
