#include "combat/current_hero.h"

#include "combat/health.h"
#include "engine/object/game_object.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::Combat {

PlayerController* CurrentHero() {
    const GameplayController* gameplay = GameplayController::Instance();
    return gameplay ? gameplay->Player() : nullptr;
}

// The hero's own Health sits on the hero's object (the hero component takes
// it from there too), so it is found without the hero's headers.
Health* HeroHealth() {
    const GameplayController* gameplay = GameplayController::Instance();
    Engine::GameObject* hero = gameplay ? gameplay->PlayerObject() : nullptr;
    return hero ? hero->GetComponent<Health>() : nullptr;
}

}  // namespace Quor::Combat
