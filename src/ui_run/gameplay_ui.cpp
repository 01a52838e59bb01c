#include "ui_run/gameplay_ui.h"

#include "core/gameplay/gameplay_controller.h"
#include "core/gameplay/gameplay_services.h"
#include "core/gameplay_events.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"

namespace Quor::UI {

void GameplayUi::OnEnable() {
    enteredStateSubscription =
        GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredGameplayState(state); });
    levelUpSubscription = GameplayEvents::OnPlayerLevelUp.Subscribe([this] { OpenLevelUpScreen(); });
}

void GameplayUi::OnDisable() {
    enteredStateSubscription.Reset();
    levelUpSubscription.Reset();
}

void GameplayUi::OnEnteredGameplayState(GameplayState state) {
    // An aborted run leaves for the menu as well: no popup of the run may stay open.
    if (state == GameplayState::Teardown || state == GameplayState::Aborting) GameplayServices::CloseAllPopups();
}

void GameplayUi::OpenStartingAbilityScreen() {
    if (startingAbilityScreen) {
        OpenMenu(startingAbilityScreen);
        return;
    }
    Engine::Log::Warning("No starting-ability screen is set; the fight begins without the choice");
    if (GameplayController* gameplay = GameplayController::Instance()) gameplay->SelectAbilityFinished();
}

void GameplayUi::OpenLevelUpScreen() { StartRoutine(OpenLevelUpScreenAfterDelay()); }

Engine::Routine GameplayUi::OpenLevelUpScreenAfterDelay() {
    co_await Engine::Seconds{levelUpScreenDelay};
    OpenMenu(levelUpScreen);
}

void GameplayUi::OpenMenu(const Engine::TemplateRef& screen) {
    if (!screen) return;  // missing templates are reported by the content loader
    if (Engine::GameObject* copy = GameplayServices::CopyTemplate(screen)) {
        copy->GetTransform().SetParent(&GetTransform(), false);
        ++openedScreens;
    }
}

}  // namespace Quor::UI
