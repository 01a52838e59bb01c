/*
 * Connects the hero's life cycle to the UI, combat abilities and effect pool through free
 * functions that hold no state.
 */
#include "hero/player/hero_life_link.h"

#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "core/pool_manager.h"
#include "combat/combatant.h"
#include "engine/log/log.h"
#include "hero/player/player_controller.h"
#include "ui/framework/ui_controller.h"

namespace Quor::HeroLife {

bool HasUiRoot() { return UI::UiController::Instance() != nullptr; }

void OfferRevive(PlayerController&, std::function<void(bool)> answer) {
    // Without a UI root the answer is dropped and never called, so a caller that waits for it must
    // check HasUiRoot first.
    if (UI::UiController* ui = UI::UiController::Instance()) ui->AddRevivePopup(std::move(answer));
}

void GrantReviveInvulnerability(PlayerController& hero) {
    Combat::Combatant* fighter = hero.GetCombatant();
    GameplayController* gameplay = GameplayController::Instance();
    const AbilityConfig* config = gameplay ? gameplay->GetAbilityConfig() : nullptr;
    // Lacking a configuration, the time falls back to the default written in AbilityConfig itself.
    float duration = config ? config->reviveInvulnerableTime : AbilityConfig{}.reviveInvulnerableTime;
    if (fighter) fighter->AddCombatAbility(Combat::CombatAbilityType::Invulnerable, duration, true);
}

void LeaseEffect(const Engine::TemplateRef& effect, glm::vec3 position) {
    Utils::PoolManager::Instance().LeasePooledObj(effect, position);
}

}  // namespace Quor::HeroLife
