// The hero's side of the floating stick and of its own input actions.

#include "engine/log/log.h"
#include "engine/object/programming_error.h"
#include "hero/input/player_input.h"
#include "hero/input/stick_controller.h"
#include "hero/player/player_controller.h"

namespace Quor {

void PlayerController::CreateInput() {
    try {
        playerInput = std::make_unique<PlayerInput>();
    } catch (const Engine::ProgrammingError& error) {
        // Broken input content: the hero still moves by the stick.
        Engine::Log::Error("PlayerController on {0}: {1}; keys and the weapon swap action are off", Name(), error.what());
        // playerInput stays null here, which SetGameplayInputEnabled checks for.
        return;
    }
    auto gameplay = playerInput->Gameplay();
    // The key only switches movement on and off, through the same SetMovement as the stick; the
    // direction still comes from ReadStick.
    inputSubscriptions.push_back(gameplay.Key().started.Subscribe([this](const auto&) { SetMovement(true); }));
    inputSubscriptions.push_back(gameplay.Key().canceled.Subscribe([this](const auto&) { SetMovement(false); }));
    inputSubscriptions.push_back(gameplay.WeaponSwap().performed.Subscribe([this](const auto&) { SwapWeapon(); }));
}

void PlayerController::SubscribeStick() {
    subscriptions.push_back(StickController::ActivateTouch.Subscribe([this] { SetMovement(true); }));
    subscriptions.push_back(StickController::DeactivateTouch.Subscribe([this] { SetMovement(false); }));
}

// Maps the flat stick onto the ground: its y becomes world z, so (0.3, 0.8) gives (0.3, 0, 0.8).
// Without a stick the result is zero, which reads as standing still.
glm::vec3 PlayerController::ReadStick() const {
    StickController* stick = StickController::Instance();
    if (!stick) return glm::vec3(0.0f);
    glm::vec2 input = stick->CurrentInput();
    return {input.x, 0.0f, input.y};
}

void PlayerController::SetGameplayInputEnabled(bool enabled) {
    // The wish is recorded even when there are no input actions to switch.
    gameplayInputEnabled = enabled;
    if (!playerInput) return;
    if (enabled) playerInput->Gameplay().Enable();
    else playerInput->Gameplay().Disable();
}

}  // namespace Quor
