#pragma once
// GameplayStateSpawner: copies an object template as its own child (keeping
// the template's local placement) each time the gameplay enters a chosen
// state, by default LevelComplete.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "gameplay/gameplay_state.h"

#include <utility>

namespace Quor::LevelPieces {

class GameplayStateSpawner : public Engine::Component {
public:
    GameplayState TriggerState() const { return triggerState; }
    const Engine::TemplateRef& Prefab() const { return prefab; }
    void SetTriggerState(GameplayState state) { triggerState = state; }
    void SetPrefab(Engine::TemplateRef value) { prefab = std::move(value); }

    static void Describe(Engine::Content::TypeBuilder<GameplayStateSpawner>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnteredState(GameplayState state);

    GameplayState triggerState = GameplayState::LevelComplete;
    Engine::TemplateRef prefab;
    Engine::Subscription enteredState;
};

}  // namespace Quor::LevelPieces
