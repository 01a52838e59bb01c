/*
 * Turns clicks on the Button beside this component into a transition request, but only while the
 * component is enabled: OnEnable subscribes and OnDisable drops the subscription.
 */
#include "ui_run/gameplay_transition_button.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::UI {

void GameplayTransitionButton::OnEnable() {
    auto* button = GetGameObject().GetComponent<Engine::UI::Button>();
    if (!button) {
        Engine::Log::Error("GameplayTransitionButton on {0} has no Button", GetGameObject().Name());
        return;
    }
    click = button->OnClick.Subscribe([this] { OnClick(); });
}

void GameplayTransitionButton::OnDisable() { click.Reset(); }

void GameplayTransitionButton::OnClick() {
    // The controller is looked up at each click, not stored, so a click while there is none does
    // nothing.
    if (GameplayController* gameplay = GameplayController::Instance()) gameplay->StartGameplayTransition(transition);
}

void GameplayTransitionButton::Describe(Engine::Content::TypeBuilder<GameplayTransitionButton>& type) {
    type.Field("transition", &GameplayTransitionButton::transition);
}

}  // namespace Quor::UI
