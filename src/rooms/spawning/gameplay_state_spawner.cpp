/*
 * Listens for entered gameplay states while enabled and copies the prefab under its own transform
 * on a match. It keeps no reference to the copies, so entering the state again adds another beside
 * the earlier ones.
 */
#include "rooms/spawning/gameplay_state_spawner.h"

#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::LevelPieces {

void GameplayStateSpawner::OnEnable() {
    enteredState = GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); });
}

void GameplayStateSpawner::OnDisable() { enteredState.Reset(); }

void GameplayStateSpawner::OnEnteredState(GameplayState state) {
    // Without a prefab, a matching state passes silently.
    if (state != triggerState || !prefab) return;
    Engine::Instantiate(prefab, &GetTransform());
}

void GameplayStateSpawner::Describe(Engine::Content::TypeBuilder<GameplayStateSpawner>& type) {
    type.Field("triggerState", &GameplayStateSpawner::triggerState).Field("prefab", &GameplayStateSpawner::prefab);
}

}  // namespace Quor::LevelPieces
