/*
 * Passes the intro cut-scene's signals on: sounds play on the hero, the drop goes to its
 * PlayerController and the end to the GameplayController. Start settles which hero is meant, and
 * the later signals use that reference. The end can arrive both as a signal and as the timeline's
 * Stopped event, so EndIntro lets one through. A missing hero or an unset sound makes its step do
 * nothing.
 */
#include "hero/player/player_intro.h"

#include "engine/content/type_builder.h"
#include "engine/cutscene/cutscene_player.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"

namespace Quor {

void PlayerIntro::Describe(Engine::Content::TypeBuilder<PlayerIntro>& type) {
    type.Field("battleSfx", &PlayerIntro::battleSfx)
        .Field("slamSfx", &PlayerIntro::slamSfx)
        .Field("player", &PlayerIntro::player)
        .Field("blast", &PlayerIntro::blast);
}

void PlayerIntro::Start() {
    // The running game's hero replaces the one set in the content; if there is no controller or it
    // has no hero yet, the content's reference stays.
    if (GameplayController* gameplay = GameplayController::Instance())
        if (Engine::GameObject* hero = gameplay->PlayerObject()) player = hero;
}

void PlayerIntro::OnEnable() {
    if (auto* timeline = GetComponent<Engine::CutscenePlayer>())
        stopped = timeline->Stopped.Subscribe([this] { EndIntro(); });
}

// The callback captures this, so it is released while the component is disabled.
void PlayerIntro::OnDisable() { stopped.Reset(); }

void PlayerIntro::OnCutsceneSignal(const std::string& name) {
    if (name == "EndIntro") EndIntro();
    else if (name == "PlayBattleSfx") PlayBattleSfx();
    else if (name == "PlaySlamSfx") PlaySlamSfx();
    else if (name == "PlayerDropSignal") PlayerDropSignal();
    else Engine::Log::Warning("PlayerIntro on " + GetGameObject().Name() + " has no signal named " + name);
}

void PlayerIntro::EndIntro() {
    // The timeline's end follows the signal; the flow hears of the end once.
    if (ended) return;
    // Set before the call below, so a Stopped event raised while IntroFinished runs finds the flag
    // up and returns.
    ended = true;
    if (GameplayController* gameplay = GameplayController::Instance()) gameplay->IntroFinished();
}

void PlayerIntro::PlayBattleSfx() {
    if (Engine::GameObject* hero = player.Get(); hero && battleSfx.IsSet())
        Audio::SoundManager::Instance().PlaySfx(&battleSfx, *hero);
}

void PlayerIntro::PlaySlamSfx() {
    if (Engine::GameObject* hero = player.Get(); hero && slamSfx.IsSet())
        Audio::SoundManager::Instance().PlaySfx(&slamSfx, *hero);
}

void PlayerIntro::PlayerDropSignal() {
    if (Engine::GameObject* hero = player.Get())
        if (auto* controller = hero->GetComponent<PlayerController>()) controller->StartIntroDrop();
}

void PlayerIntro::SetOffset(glm::vec3 position) {
    if (Engine::GameObject* moved = blast.Get()) moved->GetTransform().SetPosition(position);
}

}  // namespace Quor
