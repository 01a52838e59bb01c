#pragma once
// GameplayTransitionButton: lets an in-run button ask the gameplay flow for
// a transition (the results screens' exit asks for ExitToMenu). It follows
// the toolkit's Button on its object, so a click through the click path
// works as a tap does.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "gameplay/gameplay_transition.h"

namespace Quor::UI {

class GameplayTransitionButton : public Engine::Component {
public:
    // GameplayController::StartGameplayTransition(transition) on the level's controller.
    void OnClick();
    GameplayTransition Transition() const { return transition; }

    static void Describe(Engine::Content::TypeBuilder<GameplayTransitionButton>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    GameplayTransition transition = GameplayTransition::ExitToMenu;
    Engine::Subscription click;
};

}  // namespace Quor::UI
