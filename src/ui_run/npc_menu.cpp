/*
 * Shared behaviour for the menus of NPC encounters: pausing the game, the opening tween, access to
 * the hero and the config, and the closing. PauseGameplay stores the gameplay controller that the
 * accessors read, so it has to run before they can return the run's own data.
 */
#include "ui_run/npc_menu.h"

#include "combat/health.h"
#include "core/gameplay_events.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"
#include "engine/tween/tween.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_transition.h"
#include "gameplay/npc_config.h"
#include "hero/player/player_controller.h"
#include "presentation/audio/sound_manager.h"

namespace Quor::UI::NpcEncounters {

void NpcMenu::PauseGameplay() {
    gc = GameplayController::Instance();
    if (gc) gc->StartGameplayTransition(GameplayTransition::ToPaused);
}

// The sound is captured by reference and played when the tween ends, so introSfx must outlive the
// opening; a temporary would not do.
void NpcMenu::BeginAnimationSequence(const Audio::SfxConfig& introSfx) {
    GetTransform().SetLocalScale(glm::vec3(0.0f));
    // The tween dies with the object, so the callback never outlives the menu.
    Engine::Tweens::ScaleTo(GetGameObject(), glm::vec3(1.0f), OpenDuration,
                            {.ease = Engine::Ease::InCirc,
                             .onComplete = [this, &introSfx] { PlaySfx(introSfx); },
                             .unscaledTime = true});
}

void NpcMenu::PlaySfx(const Audio::SfxConfig& sfx) {
    if (sfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&sfx, GetGameObject());
}

PlayerController* NpcMenu::Hero() const { return gc ? gc->Player() : nullptr; }

// Null when there is no controller or no hero, so callers must check it.
Combat::Health* NpcMenu::HeroHealth() const {
    PlayerController* hero = Hero();
    return hero ? hero->GetHealth() : nullptr;
}

// Falls back to a default-constructed config, so callers always get a valid reference. The
// fallback is static because a local would be gone on return.
const NpcConfig& NpcMenu::Config() const {
    static const NpcConfig defaults;
    const NpcConfig* config = gc ? gc->GetNpcConfig() : nullptr;
    return config ? *config : defaults;
}

// Announces the end of the encounter before resuming the game and destroying the object. The
// controller is fetched anew instead of taken from gc, so resuming does not depend on
// PauseGameplay having stored one.
void NpcMenu::Close() {
    if (closing) return;  // one end per encounter, whatever clicks follow
    closing = true;
    GameplayEvents::NpcEncounterEnded(MenuNpcType());
    if (GameplayController* controller = GameplayController::Instance())
        controller->StartGameplayTransition(GameplayTransition::ToActive);
    Engine::Destroy(GetGameObject());
}

}  // namespace Quor::UI::NpcEncounters
