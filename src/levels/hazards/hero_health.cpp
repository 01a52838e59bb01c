/*
 * Looks the hero up anew on each call, through the gameplay controller, and gives nullptr when
 * either is missing.
 */
#include "levels/hazards/hero_health.h"

#include "core/gameplay/gameplay_controller.h"
#include "hero/health.h"
#include "hero/player/player_controller.h"

namespace Quor::LevelPieces {

Combat::Health* HeroHealth() {
    const GameplayController* gameplay = GameplayController::Instance();
    const PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    return hero ? hero->GetHealth() : nullptr;
}

}  // namespace Quor::LevelPieces
