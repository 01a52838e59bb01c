#include "hero/player/hero_life_link.h"

#include "core/pool_manager.h"
#include "engine/log/log.h"
#include "hero/player/player_controller.h"
#include "ui/framework/ui_controller.h"

namespace Quor::HeroLife {

bool HasUiRoot() { return UI::UiController::Instance() != nullptr; }

void OfferRevive(PlayerController& hero, std::function<void(bool)> answer) {
    // Without a revive popup the offer cannot show: answered no at once, so a
    // dead hero never holds the game paused.
    Engine::Log::Error("No revive popup for " + hero.Name() + "; the revive is declined");
    if (answer) answer(false);
}

void GrantReviveInvulnerability(PlayerController&) {}

void LeaseEffect(const Engine::TemplateRef& effect, glm::vec3 position) {
    Utils::PoolManager::Instance().LeasePooledObj(effect, position);
}

}  // namespace Quor::HeroLife
