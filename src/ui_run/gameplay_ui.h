#pragma once
// GameplayUi: the root of the in-run interface. It opens the full-screen
// in-run screens on the gameplay events that call for them: one level-up
// screen per level-up, after a short delay in game time; the starting-ability
// screen when the chapter mode asks; the chapter's victory screen on
// OnVictory and its defeat screen on the hero's delayed death (which also
// freezes the playing time scale); a character's menu when its encounter
// starts, hiding the in-run canvases until the encounter ends. It closes
// every popup when the level ends.

#include "engine/event/subscription.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "gameplay/i_starting_ability_screen.h"
#include "engine/object/ref.h"
#include "ui/framework/i_gameplay_ui_root.h"

#include <memory>
#include <vector>

namespace Engine {
class Routine;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine
namespace Quor {
enum class GameplayState : int;
}
namespace Quor::LevelPieces {
enum class NpcType : int;
}

namespace Quor::UI {

class GameplayUi : public Engine::Component, public IGameplayUiRoot, public IStartingAbilityScreen {
public:
    GameplayUi& Root() override { return *this; }

    void SetLevelUpScreen(Engine::TemplateRef screen) { levelUpScreen = std::move(screen); }
    void SetVictoryScreen(Engine::TemplateRef screen) { victoryScreen = std::move(screen); }
    void SetDeathScreen(Engine::TemplateRef screen) { deathScreen = std::move(screen); }
    // Chapters: the victory screen; other modes: nothing.
    void OpenVictoryScreen();
    // The playing time scale becomes 0, then Chapters: the defeat screen.
    void OpenDeathScreen();
    float LevelUpScreenDelay() const { return levelUpScreenDelay; }

    // Waits the level-up delay in scaled time, then opens the level-up screen.
    void OpenLevelUpScreen();
    void SetStartingAbilityScreen(Engine::TemplateRef screen) { startingAbilityScreen = std::move(screen); }
    // Opens the starting-ability choice, whose closing calls
    // GameplayController::SelectAbilityFinished; without a screen template
    // the choice is skipped (warned) and the fight begins at once.
    void OpenStartingAbilityScreen() override;
    // The character's menu (Angel, Devil, Gizmet), then the canvases hide;
    // any other type is logged and opens nothing.
    void OnOpenNpcScreen(LevelPieces::NpcType type);
    // Shows the canvases again, for any type.
    void OnCloseNpcScreen(LevelPieces::NpcType type);
    // Hides or shows the in-run canvases (the objects listed as canvases).
    void SetCanvasesHidden(bool hidden);
    bool CanvasesHidden() const { return canvasesHidden; }
    void SetNpcScreens(Engine::TemplateRef angel, Engine::TemplateRef devil, Engine::TemplateRef gizmet) {
        angelScreen = std::move(angel);
        devilScreen = std::move(devil);
        gizmetScreen = std::move(gizmet);
    }
    void AddCanvas(Engine::GameObject& canvas) { canvases.emplace_back(&canvas); }
    // Screens opened so far (each copied from its template).
    int OpenedScreens() const { return openedScreens; }
    // The canvas of world-space health bars when the UI root has none, or nullptr.
    Engine::GameObject* EnemyHpCanvas() const override { return enemyHpCanvas.Get(); }
    void SetEnemyHpCanvas(Engine::GameObject* canvas) { enemyHpCanvas = canvas; }

    static void Describe(Engine::Content::TypeBuilder<GameplayUi>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine OpenLevelUpScreenAfterDelay();
    void OpenMenu(const Engine::TemplateRef& screen);
    void OnEnteredGameplayState(GameplayState state);

    Engine::TemplateRef levelUpScreen;
    Engine::TemplateRef startingAbilityScreen;
    Engine::TemplateRef deathScreen;
    Engine::TemplateRef victoryScreen;
    Engine::TemplateRef angelScreen;
    Engine::TemplateRef devilScreen;
    Engine::TemplateRef gizmetScreen;
    std::vector<Engine::Ref<Engine::GameObject>> canvases;
    bool canvasesHidden = false;
    Engine::Subscription npcStartSubscription;
    Engine::Subscription npcEndSubscription;
    float levelUpScreenDelay = 0.8f;
    // Screens as children of this root (true) or as popups of the UI root.
    bool oldUi = true;
    int openedScreens = 0;
    Engine::Ref<Engine::GameObject> enemyHpCanvas;
    Engine::Subscription enteredStateSubscription;
    Engine::Subscription levelUpSubscription;
    Engine::Subscription victorySubscription;
    Engine::Subscription deathSubscription;
};

}  // namespace Quor::UI
