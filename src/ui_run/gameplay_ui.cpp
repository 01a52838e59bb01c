/*
 * Turns gameplay events into screens. OnEnable subscribes one handler per event, and nearly every
 * handler ends in OpenMenu, which copies a template and hangs the copy under this root or under a
 * popup layer of the UI controller. Result screens depend on the current game mode, while
 * character menus also hide the in-run canvases until the encounter's end event. The
 * starting-ability screen is asked for by a direct call instead of an event.
 */
#include "ui_run/gameplay_ui.h"

#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_services.h"
#include "core/gameplay_events.h"
#include "engine/log/log.h"
#include "levels/piece_configs.h"
#include "engine/object/game_object.h"
#include "engine/content/type_builder.h"
#include "engine/object/transform.h"
#include "engine/routine/routine.h"
#include "gameplay/i_game_mode.h"
#include "ui/framework/i_popup.h"
#include "ui/framework/ui_controller.h"

namespace Quor::UI {

// Only reports unset templates; nothing is disabled. startingAbilityScreen is not checked, because
// OpenStartingAbilityScreen handles its absence by itself.
void GameplayUi::Awake() {
    const std::string& name = GetGameObject().Name();
    if (!levelUpScreen) Engine::Log::Error("LevelUpScreen has not been set on {0}", name);
    if (!deathScreen) Engine::Log::Error("DeathScreen has not been set on {0}", name);
    if (!victoryScreen) Engine::Log::Error("VictoryScreen has not been set on {0}", name);
    if (!angelScreen) Engine::Log::Error("AngelScreen has not been set on {0}", name);
    if (!devilScreen) Engine::Log::Error("DevilScreen has not been set on {0}", name);
    if (!gizmetScreen) Engine::Log::Error("GizmetScreen has not been set on {0}", name);
}

void GameplayUi::OnEnable() {
    // The handlers capture a bare this, so each subscription is kept in a member and OnDisable
    // must reset all six. A new event needs a line in both methods.
    enteredStateSubscription =
        GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredGameplayState(state); });
    levelUpSubscription = GameplayEvents::OnPlayerLevelUp.Subscribe([this] { OpenLevelUpScreen(); });
    victorySubscription = GameplayEvents::OnVictory.Subscribe([this] { OpenVictoryScreen(); });
    deathSubscription = GameplayEvents::OnPlayerDeathDelayed.Subscribe([this] { OpenDeathScreen(); });
    npcStartSubscription =
        GameplayEvents::NpcEncounterStarted.Subscribe([this](LevelPieces::NpcType type) { OnOpenNpcScreen(type); });
    npcEndSubscription =
        GameplayEvents::NpcEncounterEnd.Subscribe([this](LevelPieces::NpcType type) { OnCloseNpcScreen(type); });
}

void GameplayUi::OnDisable() {
    enteredStateSubscription.Reset();
    levelUpSubscription.Reset();
    victorySubscription.Reset();
    deathSubscription.Reset();
    npcStartSubscription.Reset();
    npcEndSubscription.Reset();
}

void GameplayUi::OnOpenNpcScreen(LevelPieces::NpcType type) {
    const Engine::TemplateRef* screen = nullptr;
    switch (type) {
        case LevelPieces::NpcType::Angel: screen = &angelScreen; break;
        case LevelPieces::NpcType::Devil: screen = &devilScreen; break;
        case LevelPieces::NpcType::Gizmet: screen = &gizmetScreen; break;
        default: break;
    }
    // Returns before the canvases are hidden, so an unknown type leaves the in-run interface
    // visible.
    if (!screen) {
        Engine::Log::Error("No handler set for Npc type: {0}", LevelPieces::NpcTypeName(type));
        return;
    }
    OpenMenu(*screen);
    SetCanvasesHidden(true);
}

// Only the canvases change here; the character's menu is not closed by this call.
void GameplayUi::OnCloseNpcScreen(LevelPieces::NpcType) { SetCanvasesHidden(false); }

void GameplayUi::SetCanvasesHidden(bool hidden) {
    // The flag records the last request, even when the list is empty or some of its canvases no
    // longer exist.
    canvasesHidden = hidden;
    for (const Engine::Ref<Engine::GameObject>& canvas : canvases)
        if (Engine::GameObject* object = canvas.Get()) object->SetActive(!hidden);
}

namespace {

ModeType CurrentModeType() {
    GameplayController* gameplay = GameplayController::Instance();
    IGameMode* mode = gameplay ? gameplay->CurrentGameMode() : nullptr;
    // With no controller or no mode the answer is None, which never equals Chapters, so the result
    // screens stay closed.
    return mode ? mode->ModeType() : ModeType::None;
}

}  // namespace

void GameplayUi::OpenVictoryScreen() {
    // The infinite-waves result screen comes with that mode's own interface.
    if (CurrentModeType() == ModeType::Chapters) OpenMenu(victoryScreen);
}

void GameplayUi::OpenDeathScreen() {
    // Frozen for good: a later resume keeps the game still behind the screen.
    if (GameplayController* gameplay = GameplayController::Instance()) gameplay->ChangeTimeScale(0.0f);
    if (CurrentModeType() == ModeType::Chapters) OpenMenu(deathScreen);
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

// Each call starts a routine of its own: with the default 0.8 s delay, level-ups 0.3 s apart open
// their screens at 0.8 s and 1.1 s after the first.
void GameplayUi::OpenLevelUpScreen() { StartRoutine(OpenLevelUpScreenAfterDelay()); }

Engine::Routine GameplayUi::OpenLevelUpScreenAfterDelay() {
    // Scaled time does not advance while the scale is 0, so a wait still running when
    // OpenDeathScreen freezes the game opens nothing over the defeat screen.
    co_await Engine::Seconds{levelUpScreenDelay};
    OpenMenu(levelUpScreen);
}

void GameplayUi::OpenMenu(const Engine::TemplateRef& screen) {
    if (!screen) return;  // missing templates are reported by the content loader
    Engine::GameObject* copy = GameplayServices::CopyTemplate(screen);
    if (!copy) return;
    // Counted only once a copy exists; an empty template or a failed copy leaves the count alone.
    ++openedScreens;
    // Both oldUi and a missing UiController lead to the same fallback: the copy becomes a child of
    // this root and is not registered as a popup.
    UiController* ui = oldUi ? nullptr : UiController::Instance();
    if (!ui) {
        copy->GetTransform().SetParent(&GetTransform(), false);
        return;
    }
    copy->GetTransform().SetParent(&ui->GetAvailablePopupLayer().GetTransform(), false);
    // A copy without an IPopup still shows in the layer, but the UI controller is not told of it.
    if (IPopup* popup = copy->GetComponent<IPopup>()) ui->RegisterPopup(*popup);
}

// These names are the keys content uses, so renaming one breaks the data that sets it.
// enemyHpCanvas is not among them and comes only from its setter.
void GameplayUi::Describe(Engine::Content::TypeBuilder<GameplayUi>& type) {
    type.Field("levelUpScreen", &GameplayUi::levelUpScreen)
        .Field("deathScreen", &GameplayUi::deathScreen)
        .Field("victoryScreen", &GameplayUi::victoryScreen)
        .Field("angelScreen", &GameplayUi::angelScreen)
        .Field("devilScreen", &GameplayUi::devilScreen)
        .Field("gizmetScreen", &GameplayUi::gizmetScreen)
        .Field("canvases", &GameplayUi::canvases)
        .Field("levelUpScreenDelay", &GameplayUi::levelUpScreenDelay)
        .Field("startingAbilityScreen", &GameplayUi::startingAbilityScreen)
        .Field("oldUi", &GameplayUi::oldUi);
}

}  // namespace Quor::UI
