// The hero's side of the floating stick.

#include "hero/player/player_controller.h"

namespace Quor {

void PlayerController::SubscribeStick() {}

glm::vec3 PlayerController::ReadStick() const { return glm::vec3(0.0f); }

void PlayerController::SetGameplayInputEnabled(bool enabled) { gameplayInputEnabled = enabled; }

}  // namespace Quor
