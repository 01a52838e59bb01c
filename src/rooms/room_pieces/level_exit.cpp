/*
 * Opens the way out when the level is complete and plays the hero's departure. The exit starts
 * closed, OpenExit answers the LevelComplete state, and the first touch by the hero then starts
 * EnterBehavior, which ends by asking the GameplayController for the next level. Two flags keep
 * the order: isOpen blocks touches before the level is complete, and hasPlayer blocks further
 * touches once the departure has begun.
 */
#include "rooms/room_pieces/level_exit.h"

#include "core/object_tags.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "gameplay/gameplay_transition.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"

#include <algorithm>

namespace Quor::LevelPieces {

const int LevelExit::OpenAnimTrigger = Engine::Animator::StringToHash("Open");
const int LevelExit::EnterAnimTrigger = Engine::Animator::StringToHash("Enter");

void LevelExit::Awake() { CloseExit(); }

void LevelExit::OnEnable() {
    // The event is static, so subscribing needs no GameplayController instance yet.
    enteredState = GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); });
}

void LevelExit::OnDisable() { enteredState.Reset(); }

void LevelExit::OnEnteredState(GameplayState state) {
    if (state == GameplayState::LevelComplete) OpenExit();
}

void LevelExit::CloseExit() {
    // Stops a departure still waiting in a routine, which could otherwise go on to request the
    // next level from a closed exit.
    StopAllRoutines();
    isOpen = false;
    hasPlayer = false;
    SetShown(openFx.Get(), false);
}

void LevelExit::OpenExit() {
    // A repeated call must not replay the sound or set the animator trigger again.
    if (isOpen) return;
    isOpen = true;
    SetShown(openFx.Get(), true);
    if (openSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&openSfx, GetGameObject());
    if (Engine::Animator* animator = exitAnimator.Get()) animator->SetTrigger(OpenAnimTrigger);
}

void LevelExit::OnPlayerInside(Engine::Collider& other) {
    if (!isOpen || hasPlayer || !other.GetGameObject().CompareTag(Tags::Player)) return;
    GameplayController* gameplay = GameplayController::Instance();
    if (!gameplay) return;
    // Set only once a controller is known, so a touch without one does not use up the single
    // entry.
    hasPlayer = true;
    OnPlayerEnter(*gameplay);
}

void LevelExit::OnPlayerEnter(GameplayController& gameplay) {
    // Stays at its default values when no outro is authored.
    PlayerOutroConfig config;
    const int count = static_cast<int>(outroConfigs.size());
    if (count == 1) config = outroConfigs[0];
    else if (count > 1) config = outroConfigs[static_cast<std::size_t>(std::clamp(Engine::Random::Range(0, count), 0, count - 1))];
    StartRoutine(EnterBehavior(Engine::Ref<GameplayController>(&gameplay), config));
}

// Both parameters are taken by value because the routine outlives the call that starts it; a
// reference to the caller's local config would dangle after the first wait.
Engine::Routine LevelExit::EnterBehavior(Engine::Ref<GameplayController> gameplay, PlayerOutroConfig config) {
    if (enteredSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&enteredSfx, GetGameObject());
    // Runs beside this routine, so its delay counts from the same moment. With exitAnimDelay 0.5,
    // playerAnimDelay 1 and playerAnimDuration 2, the exit animates at 0.5 seconds, the hero at 1,
    // and the transition comes at 3.
    StartRoutine(ExitAnimSequence(config.exitAnimDelay));
    GameplayController* controller = gameplay.Get();
    if (PlayerController* hero = controller ? controller->Player() : nullptr) hero->StartOutro(config.outroStyle);
    co_await Engine::Seconds{config.playerAnimDelay};
    // Here config.variant bounds the draw and is not itself the variant played; 1 or less gives
    // variant 0.
    const int variant = config.variant > 1 ? Engine::Random::Range(0, config.variant) : 0;
    // Fetched again after each wait, since the controller may have gone in the meantime.
    controller = gameplay.Get();
    if (PlayerController* hero = controller ? controller->Player() : nullptr) hero->AnimateOutro(config.outroStyle, variant);
    co_await Engine::Seconds{config.playerAnimDuration};
    // Needs only the controller, so the level moves on even if the hero is gone by now.
    if ((controller = gameplay.Get())) controller->StartGameplayTransition(GameplayTransition::GoToNextLevel);
}

Engine::Routine LevelExit::ExitAnimSequence(float delay) {
    co_await Engine::Seconds{delay};
    if (Engine::Animator* animator = exitAnimator.Get()) animator->SetTrigger(EnterAnimTrigger);
}

void LevelExit::SetShown(Engine::GameObject* object, bool shown) {
    // Accepts null so that an exit without an open effect works the same way.
    if (object) object->SetActive(shown);
}

void LevelExit::PlayerOutroConfig::Describe(Engine::Content::TypeBuilder<PlayerOutroConfig>& type) {
    type.Field("outroStyle", &PlayerOutroConfig::outroStyle)
        .Field("variant", &PlayerOutroConfig::variant)
        .Field("exitAnimDelay", &PlayerOutroConfig::exitAnimDelay)
        .Field("playerAnimDelay", &PlayerOutroConfig::playerAnimDelay)
        .Field("playerAnimDuration", &PlayerOutroConfig::playerAnimDuration);
}

void LevelExit::Describe(Engine::Content::TypeBuilder<LevelExit>& type) {
    type.Field("outroConfigs", &LevelExit::outroConfigs)
        .Field("openFx", &LevelExit::openFx)
        .Field("openSfx", &LevelExit::openSfx)
        .Field("enteredSfx", &LevelExit::enteredSfx)
        .Field("exitAnimator", &LevelExit::exitAnimator);
}

}  // namespace Quor::LevelPieces
