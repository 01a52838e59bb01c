/*
 * Runs a pickup from waiting to collected. Update watches the distance to the hero and starts one
 * flight; the flight only moves the object, and collecting happens in OnTriggerEnter, which also
 * works without a flight. IsCollectable guards both steps, so a derived trigger changes the
 * condition by overriding it alone.
 */
#include "rooms/pickups/pickup_trigger.h"

#include "core/object_tags.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "gameplay/gameplay_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "rooms/pickups/i_pickup_effect.h"

#include <glm/geometric.hpp>

#include <vector>

namespace Quor::Pickups {

void PickupTrigger::Awake() { Player(); }

Engine::GameObject* PickupTrigger::Player() {
    if (Engine::GameObject* hero = player.Get()) return hero;
    const GameplayController* gameplay = GameplayController::Instance();
    Engine::GameObject* hero = gameplay ? gameplay->PlayerObject() : nullptr;
    // Kept as a Ref, so a hero that is gone reads as null and the lookup runs again.
    if (hero) player = hero->GetRef();
    return hero;
}

void PickupTrigger::Update() {
    if (isFlyingToPlayer || !IsCollectable()) return;
    Engine::GameObject* hero = Player();
    if (!hero) return;
    const glm::vec3 target = hero->GetTransform().Position();
    if (glm::distance(target, GetTransform().Position()) < pickupRadius) FlyToPlayer(target);
}

void PickupTrigger::FlyToPlayer(glm::vec3 target) {
    // Set before the tweens and not cleared afterwards, so Update starts no second flight that
    // would compete for the same transform.
    isFlyingToPlayer = true;
    // Tweens of the pickup's own transform end with the object.
    const Engine::TweenOptions options{.ease = Engine::Ease::OutQuart};
    // One tween per axis, all with the same time and ease, so together they trace a straight line
    // to the target.
    Engine::Tweens::MoveAxis(GetGameObject(), Engine::TweenAxis::X, target.x, FlightTime, options);
    Engine::Tweens::MoveAxis(GetGameObject(), Engine::TweenAxis::Y, target.y, FlightTime, options);
    Engine::Tweens::MoveAxis(GetGameObject(), Engine::TweenAxis::Z, target.z, FlightTime, options);
}

void PickupTrigger::OnTriggerEnter(Engine::Collider& other) {
    // The condition is asked again because it may have changed since the flight began, for
    // instance when the hero was healed meanwhile.
    if (isCollecting || !other.GetGameObject().CompareTag(Tags::Player) || !IsCollectable()) return;
    isCollecting = true;
    if (onPickup.IsSet()) Audio::SoundManager::Instance().PlaySfx(&onPickup, GetGameObject());
    std::vector<IPickupEffect*> effects;
    GetGameObject().GetComponents(effects);
    bool used = false;
    // Every effect runs, whatever the others gave.
    for (IPickupEffect* effect : effects) used = effect->ApplyEffect(other) || used;
    // Cleared even when no effect was used, so a later touch can try again.
    isCollecting = false;
    if (used) GetGameObject().SetActive(false);
}

void PickupTrigger::Describe(Engine::Content::TypeBuilder<PickupTrigger>& type) {
    type.Field("pickupRadius", &PickupTrigger::pickupRadius).Field("onPickup", &PickupTrigger::onPickup);
}

}  // namespace Quor::Pickups
