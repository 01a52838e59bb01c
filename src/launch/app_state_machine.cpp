/*
 * Moves the application between menu, launch and level, one change at a time. ChangeGameState
 * records the target as pending and announces it, and CompleteGameStateChange turns it into the
 * current state. For the menu and the launch both happen within one call; for a level the
 * completion waits for the fade to black. A generation number ties that late completion to its own
 * change, and LeaveForRelaunch raises it to cancel one.
 */
#include "launch/app_state_machine.h"

#include "engine/log/log.h"
#include "engine/object/programming_error.h"
#include "gameplay/gameplay_controller.h"
#include "launch/component_part.h"
#include "ui/framework/ui_controller.h"

#include <utility>

namespace Quor {

AppStateMachine::AppStateMachine(Engine::Component& owner, Hooks hooks) : owner(owner), hooks(std::move(hooks)) {}

void AppStateMachine::ChangeGameState(GameState requested, Callback stateChangedCallback) {
    if (requested == GameState::Undefined) throw Engine::ProgrammingError("Undefined game state (Parameter 'requestedGameState')");
    if (requested == current) {
        Engine::Log::Warning("Game is already in requested state {0}", GameStateName(requested));
        return;
    }
    if (pending) {
        Engine::Log::Warning("Game is currently transitioning to {0}", GameStateName(*pending));
        return;
    }
    switch (requested) {
        case GameState::InMenu:
        case GameState::Launching:
        case GameState::InLevel: break;
        // Refused before anything changes, so a bad value leaves no pending state behind.
        default: throw Engine::ProgrammingError("Unhandled GameState (Parameter 'requestedGameState')");
    }
    // Set before the event, so a listener that asks for another change is refused with a warning.
    pending = requested;
    hooks.raiseChanging(requested);
    switch (requested) {
        case GameState::InMenu:
            hooks.loadMenuScene();
            // Completed after the scene load and before the fade in, so listeners and the callback
            // run with the menu scene already requested.
            CompleteGameStateChange(std::move(stateChangedCallback));
            ScreenTransitionIn({});
            break;
        case GameState::Launching: CompleteGameStateChange(std::move(stateChangedCallback)); break;
        case GameState::InLevel: {
            PartRef<AppStateMachine> self(owner, *this);
            // If the fade starts with generation 0 and a relaunch raises it to 1, the callback
            // finds 0 != 1 and returns.
            std::uint64_t generation = changeGeneration;
            ScreenTransitionOut([self, generation, callback = std::move(stateChangedCallback)]() mutable {
                AppStateMachine* machine = self.Get();
                // A relaunch abandoned this change while the screen faded.
                if (!machine || machine->changeGeneration != generation) return;
                machine->CompleteGameStateChange(std::move(callback));
            });
            break;
        }
        default: break;
    }
}

void AppStateMachine::CompleteGameStateChange(Callback stateChangedCallback) {
    if (!pending) {
        Engine::Log::Error("Pending game state is null, returning to main menu");
        // The callback given to this call is dropped; when the menu is already current, the
        // request only warns.
        ChangeGameState(GameState::InMenu);
        return;
    }
    // State and pending are settled before the event and the callback, so either may request the
    // next change.
    current = *pending;
    pending.reset();
    Engine::Log::Info("Game state changed to {0}", GameStateName(current));
    hooks.raiseChanged(current);
    if (stateChangedCallback) stateChangedCallback();
}

void AppStateMachine::SetLaunching() {
    current = GameState::Launching;
    Engine::Log::Info("Game state set to Launching");
}

void AppStateMachine::LeaveForRelaunch(Callback continueRelaunch) {
    // A change still waiting for its fade is abandoned: it must neither land
    // in the middle of the new launch nor refuse the return to the menu below.
    if (pending) {
        Engine::Log::Warning("Relaunch abandons the change to {0}", GameStateName(*pending));
        pending.reset();
        ++changeGeneration;
    }
    GameplayController* gameplay = GameplayController::Instance();
    if (current == GameState::InLevel && gameplay) {
        gameplay->AbortGameMode();
        // The menu change completes inside this call, so continueRelaunch runs before the fade in
        // begins.
        ChangeGameState(GameState::InMenu, std::move(continueRelaunch));
        return;
    }
    // Called without a check, so it must not be empty.
    continueRelaunch();
}

void AppStateMachine::ScreenTransitionOut(Callback callback) {
    UI::UiController* ui = UI::UiController::Instance();
    if (ui && ui->CanTransitionOut()) ui->FadeOutToBlack(std::move(callback));
    else if (callback) callback();
}

void AppStateMachine::ScreenTransitionIn(Callback callback) {
    UI::UiController* ui = UI::UiController::Instance();
    if (ui && ui->CanTransitionIn()) ui->FadeInFromBlack(std::move(callback));
    else if (callback) callback();
}

}  // namespace Quor
