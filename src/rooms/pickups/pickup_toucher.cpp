/*
 * Chooses the object a pickup effect acts on, turning to the run's hero only as a substitute.
 */
#include "rooms/pickups/pickup_toucher.h"

#include "combat/health.h"
#include "core/object_tags.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::Pickups {

Engine::GameObject& ToucherOf(Engine::Collider& other) {
    Engine::GameObject& own = other.GetGameObject();
    if (own.GetComponent<Combat::Health>() || !own.CompareTag(Tags::Player)) return own;
    const GameplayController* gameplay = GameplayController::Instance();
    Engine::GameObject* hero = gameplay ? gameplay->PlayerObject() : nullptr;
    // Without a hero this falls back to the collider's object, which may have no Health, so
    // callers must check.
    return hero ? *hero : own;
}

}  // namespace Quor::Pickups
