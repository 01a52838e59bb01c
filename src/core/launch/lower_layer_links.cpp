#include "core/launch/lower_layer_links.h"

#include "core/launch/game_controller.h"
#include "core/launch/unlock_display_data.h"
#include "core/gameplay/gameplay_services.h"
#include "core/gameplay/i_screen_transitions.h"
#include "presentation/audio/i_sound_settings_source.h"
#include "presentation/audio/sound_manager.h"
#include "ui/framework/i_application_state_source.h"
#include "ui/framework/i_chapter_unlock_model.h"
#include "ui/framework/ui_controller.h"

#include <utility>

namespace Quor {

namespace {

// The sound manager stores its volumes in the game controller's settings.
class GameControllerSoundSettings final : public Audio::ISoundSettingsSource {
public:
    LocalConfig* CurrentSettings() override {
        GameController* game = GameController::Instance();
        return game ? &game->GetLocalConfig() : nullptr;
    }
};

// The UI root empties its layers on every change of the application state.
class GameControllerStates final : public UI::IApplicationStateSource {
public:
    Engine::Subscription Subscribe(Handler handler) override {
        return GameController::GameStateChanged.Subscribe([handler = std::move(handler)](GameController::GameState state) {
            handler(static_cast<int>(state), IsKnown(state));
        });
    }

private:
    static bool IsKnown(GameController::GameState state) {
        using GameState = GameController::GameState;
        return state == GameState::InMenu || state == GameState::InLevel || state == GameState::Launching;
    }
};

// The gameplay flow fades through the game controller; without one it does not fade.
class GameControllerFades final : public IScreenTransitions {
public:
    void TransitionOut(std::function<void()> done) override {
        if (GameController* game = GameController::Instance()) game->ScreenTransitionOut(std::move(done));
        else if (done) done();
    }
    void TransitionIn(std::function<void()> done) override {
        if (GameController* game = GameController::Instance()) game->ScreenTransitionIn(std::move(done));
        else if (done) done();
    }
};

// A chapter run reports its end to the launch's chapter unlock model.
class GameControllerChapterUnlock final : public UI::IChapterUnlockModelSource {
public:
    UI::IChapterUnlockModel* CurrentModel() override {
        GameController* game = GameController::Instance();
        return game ? game->UnlockDisplayData() : nullptr;
    }
};

}  // namespace

void LinkLowerLayersToGameController() {
    static GameControllerSoundSettings soundSettings;
    static GameControllerStates states;
    static GameControllerFades fades;
    static GameControllerChapterUnlock chapterUnlock;
    Audio::SoundManager::UseSettingsSource(&soundSettings);
    UI::UiController::UseApplicationStateSource(&states);
    GameplayServices::UseScreenTransitions(&fades);
    UI::UseChapterUnlockModelSource(&chapterUnlock);
}

}  // namespace Quor
