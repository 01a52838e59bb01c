#include "core/gameplay/gameplay_services.h"

#include "engine/log/log.h"

namespace Quor::GameplayServices {

// Without a UI root (headless level scenes, tests) there is no in-run
// interface and no fade: callbacks run at once, as the UI root does when it
// cannot fade.

void LoadGameplayUi(ModeType) {}

UI::GameplayUi* LoadedGameplayUi() { return nullptr; }

void ScreenTransitionOut(std::function<void()> done) {
    if (done) done();
}

void ScreenTransitionIn(std::function<void()> done) {
    if (done) done();
}

std::vector<Audio::SfxCategory> DefaultPausedSfxCategories() { return {}; }

void PauseGameplaySfx(const std::vector<Audio::SfxCategory>&) {}

void UnpauseGameplaySfx(const std::vector<Audio::SfxCategory>&) {}

Engine::GameObject* CopyTemplate(const Engine::TemplateRef& original) {
    if (!original) return nullptr;
    Engine::Log::Error("Object templates cannot be copied in this build");
    return nullptr;
}

void CloseAllPopups() {}

}  // namespace Quor::GameplayServices
