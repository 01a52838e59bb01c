/*
 * Slides and spins a blade in the physics step and hurts the hero from that same step. The trigger
 * callbacks deal no damage themselves: they set a flag and clear the cooldown, and FixedUpdate
 * acts on both. Awake has to measure the piece before the first step, since the travel countdown
 * starts from that length. The trigger subscriptions last only while the component is enabled.
 */
#include "rooms/hazards/saw_hazard.h"

#include "combat/current_hero.h"
#include "combat/health.h"
#include "core/object_tags.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "levels/level_piece.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "weapons/colliders/collision_trigger_delegator.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::LevelPieces {

void SawHazard::Awake() {
    const Levels::LevelPiece* piece = GetComponent<Levels::LevelPiece>();
    length = piece ? static_cast<float>(piece->Size().x) : 0.0f;
    // Half a run first, as the blade starts in the middle: length 5 and radius 1 give 2 units to
    // the first turn, then 4 between turns.
    distanceToMove = (length - sawRadius) * 0.5f;
    if (!sawTrigger) Engine::Log::Error("CollisionTriggerDelegator not assigned in {0}", Name());
}

void SawHazard::Start() { playerHealth = Combat::HeroHealth(); }

void SawHazard::OnEnable() {
    Combat::CollisionTriggerDelegator* trigger = sawTrigger.Get();
    if (!trigger) return;
    entered = trigger->TriggerEntered.Subscribe([this](Engine::Collider& other) { OnSawEntered(other); });
    exited = trigger->TriggerExited.Subscribe([this](Engine::Collider& other) { OnSawExited(other); });
}

void SawHazard::OnDisable() {
    entered.Reset();
    exited.Reset();
}

void SawHazard::OnSawEntered(Engine::Collider& other) {
    if (!other.GetGameObject().CompareTag(Tags::Player)) return;
    shouldDamagePlayer = true;
    // A zero timer makes the next physics step hurt at once, on each new contact too.
    cooldownTimer = 0.0f;
}

void SawHazard::OnSawExited(Engine::Collider& other) {
    if (other.GetGameObject().CompareTag(Tags::Player)) shouldDamagePlayer = false;
}

void SawHazard::FixedUpdate() {
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    const float d = movementSpeed * step;
    if (Engine::GameObject* blade = saw.Get()) {
        Engine::Transform& transform = blade->GetTransform();
        glm::vec3 local = transform.LocalPosition();
        local.x += moveLeft ? -d : d;
        transform.SetLocalPosition(local);
        // Multiplying on the right turns the blade about its own z axis; 720 degrees per second
        // with a step of 0.02 gives 14.4 degrees a step.
        transform.SetLocalRotation(transform.LocalRotation() *
                                   glm::angleAxis(glm::radians(rotationSpeed * step), glm::vec3(0.0f, 0.0f, 1.0f)));
    }
    // Turns follow this countdown and not the blade's position, so they go on even when the blade
    // object is missing.
    distanceToMove -= d;
    if (distanceToMove <= 0.0f) {
        moveLeft = !moveLeft;
        distanceToMove = length - sawRadius;
    }
    if (!shouldDamagePlayer) return;
    cooldownTimer -= step;
    if (cooldownTimer > 0.0f) return;
    // Without the hero's health the blade hurts no one, as the hazard areas.
    Combat::Health* health = playerHealth.Get();
    if (!health) return;
    // Restarted only once a hit is certain, so a missing health does not use up the cooldown.
    cooldownTimer = damageCooldown;
    health->TakeDamage(damage, Combat::DamageSource::Environment);
    if (damageSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&damageSfx, GetGameObject());
}

void SawHazard::Describe(Engine::Content::TypeBuilder<SawHazard>& type) {
    type.Field("saw", &SawHazard::saw)
        .Field("sawTrigger", &SawHazard::sawTrigger)
        .Field("damage", &SawHazard::damage)
        .Field("damageCooldown", &SawHazard::damageCooldown)
        .Field("movementSpeed", &SawHazard::movementSpeed)
        .Field("rotationSpeed", &SawHazard::rotationSpeed)
        .Field("sawRadius", &SawHazard::sawRadius)
        .Field("damageSfx", &SawHazard::damageSfx)
        .Field("moveLeft", &SawHazard::moveLeft);
}

}  // namespace Quor::LevelPieces
