#include "gameplay/gameplay_services.h"

#include "core/mode_type.h"
#include "engine/content/instantiate.h"
#include "gameplay/i_screen_transitions.h"
#include "presentation/audio/sound_manager.h"
#include "ui/framework/ui_controller.h"

namespace Quor::GameplayServices {

// Without a UI root (headless level scenes, tests) there is no in-run
// interface and no fade: callbacks run at once, as the UI root does when it
// cannot fade.

namespace {
IScreenTransitions* screenTransitions = nullptr;
}

void LoadGameplayUi(ModeType modeType) {
    if (UI::UiController* ui = UI::UiController::Instance()) ui->LoadGamePlayUi(modeType);
}

Engine::InterfaceRef<UI::GameplayUi> LoadedGameplayUi() {
    UI::UiController* ui = UI::UiController::Instance();
    return ui ? ui->GameplayUiRef() : Engine::InterfaceRef<UI::GameplayUi>{};
}

void UseScreenTransitions(IScreenTransitions* transitions) { screenTransitions = transitions; }

void ScreenTransitionOut(std::function<void()> done) {
    if (screenTransitions) screenTransitions->TransitionOut(std::move(done));
    else if (done) done();
}

void ScreenTransitionIn(std::function<void()> done) {
    if (screenTransitions) screenTransitions->TransitionIn(std::move(done));
    else if (done) done();
}

std::vector<Audio::SfxCategory> DefaultPausedSfxCategories() {
    using Audio::SfxCategory;
    return {SfxCategory::Generic, SfxCategory::Enemy,  SfxCategory::Impact,      SfxCategory::Item,
            SfxCategory::Level,   SfxCategory::Player, SfxCategory::EnemyAttack, SfxCategory::PlayerWeapon};
}

// The sound service is reached through its instance, which the first use creates.
void PauseGameplaySfx(const std::vector<Audio::SfxCategory>& categories) {
    Audio::SoundManager::Instance().PauseSfxCategory(categories);
}

void UnpauseGameplaySfx(const std::vector<Audio::SfxCategory>& categories) {
    Audio::SoundManager::Instance().UnpauseSfxCategory(categories);
}

Engine::GameObject* CopyTemplate(const Engine::TemplateRef& original) { return Engine::Instantiate(original); }

void CloseAllPopups() {
    if (UI::UiController* ui = UI::UiController::Instance()) ui->CloseAllPopups();
}

}  // namespace Quor::GameplayServices
