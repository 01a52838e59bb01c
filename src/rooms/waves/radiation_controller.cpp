/*
 * Runs a radiation zone that grows along z through a room and hurts the hero inside it. Entering
 * startState builds the zone from the room's config, and LevelDestruction removes it. In between,
 * Update counts down the start delay and lengthens the box, enemy deaths shorten it, and
 * FixedUpdate deals damage with a cooldown. Growth and damage have separate flags, radActive and
 * canDamage, so one can stop while the other goes on.
 */
#include "rooms/waves/radiation_controller.h"

#include "combat/combat_damage.h"
#include "combat/current_hero.h"
#include "combat/health.h"
#include "core/gameplay_events.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "levels/level_asset.h"
#include "rooms/waves/room_config.h"

#include <glm/gtc/quaternion.hpp>

namespace Quor::LevelPieces {

void RadiationController::OnEnable() {
    enteredState = GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); });
    enemyDeath = GameplayEvents::OnEnemyDeath.Subscribe([this](AI::EnemyController* enemy) { OnEnemyDeath(enemy); });
}

void RadiationController::OnDisable() {
    enteredState.Reset();
    enemyDeath.Reset();
}

void RadiationController::OnEnteredState(GameplayState state) {
    if (state == startState) {
        GameplayController* gameplay = GameplayController::Instance();
        const Levels::LevelAsset* asset = gameplay ? gameplay->CurrentLevelAsset() : nullptr;
        if (const Levels::RadiationConfig* config = EnabledRadiation(asset))
            SetUpZone(*config, asset->Size());
        else
            radActive = false;
    }
    // Not only when a cloud was made: without one the zone would keep
    // hurting in the next room.
    if (state == GameplayState::LevelDestruction && zoneExists) EndZone();
}

void RadiationController::SetUpZone(const Levels::RadiationConfig& config, glm::ivec2 roomSize) {
    playerHealth = Combat::HeroHealth();
    // Kept as a member because growth, damage and cooldown read it long after this call.
    radConfig = config;
    const float width = static_cast<float>(roomSize.x);
    // Cells taken as world units, placed without the room root's position.
    radiationBounds.center = glm::vec3(width * 0.5f, 0.0f, 0.0f) + centerOffset;
    // Extents are half sizes. For a room 10 cells wide and no offset, the centre x is 5 and the
    // half width 15, so the zone covers x from -10 to 20. Its depth starts at 0 and grows in
    // ChangeSize.
    radiationBounds.extents = glm::vec3(3.0f * width, 10.0f, 0.0f) * 0.5f;
    maxLength = static_cast<float>(roomSize.y);
    zoneExists = true;
    if (radiationPrefab)
        radiationCloud = Engine::Instantiate(radiationPrefab, radiationBounds.center, glm::quat(1, 0, 0, 0));
    else
        Engine::Log::Warning("RadiationController on {0} has no radiationPrefab; the zone has no cloud", Name());
    if (radConfig.StartDelay() > 0.0f) {
        // Until FinishDelay runs, canDamage and radActive stay unset, so the zone neither grows
        // nor hurts.
        startDelay = true;
        startDelayTimer = radConfig.StartDelay();
    } else {
        canDamage = true;
        radActive = true;
    }
}

// Clears the flags together, so nothing from this room, such as an unfinished delay or cooldown,
// carries on into the next set-up.
void RadiationController::EndZone() {
    if (Engine::GameObject* cloud = radiationCloud.Get()) Engine::Destroy(*cloud);
    radiationCloud = nullptr;
    radActive = false;
    startDelay = false;
    canDamage = false;
    damageCooldown = false;
    zoneExists = false;
}

void RadiationController::FinishDelay() {
    startDelayTimer = 0.0f;
    canDamage = true;
    radActive = true;
    startDelay = false;
}

// Moves the centre along with the half length, so the back edge stays at centerOffset.z and only
// the front moves, by twice the change. Without an offset, a half length of 2 spans z 0 to 4; a
// change of 0.5 makes it 0 to 5.
void RadiationController::ChangeSize(float change) {
    const float halfLength = radiationBounds.extents.z + change;
    // The x and y of the offset were applied at set-up; applied again here
    // they would slide the zone sideways every frame.
    radiationBounds.center.z = halfLength + centerOffset.z;
    radiationBounds.extents.z = halfLength;
    if (Engine::GameObject* cloud = radiationCloud.Get()) {
        // The cloud sits on the front edge, not in the middle of the zone.
        const glm::vec3 front = radiationBounds.center + glm::vec3(0.0f, 0.0f, halfLength);
        cloud->GetTransform().SetPosition(front);
    }
}

void RadiationController::Update() {
    const float frame = static_cast<float>(Engine::Time::DeltaTime());
    if (startDelay) {
        startDelayTimer -= frame;
        // FinishDelay sets radActive, so the zone already grows in the frame in which the delay
        // ends.
        if (startDelayTimer <= 0.0f) FinishDelay();
    }
    if (radActive) {
        ChangeSize(radConfig.RadiationSpeed() * frame);
        // This ends growth only. FixedUpdate does not look at radActive, so the zone goes on
        // hurting the hero.
        if (radiationBounds.extents.z > maxLength) radActive = false;
    }
}

void RadiationController::FixedUpdate() {
    Combat::Health* health = playerHealth.Get();
    // The test uses the hero's position as a single point, not the extent of a collider.
    if (canDamage && health && radiationBounds.Contains(health->GetTransform().Position())) {
        Combat::CombatDamage hit(radConfig.RadiationDamage(), Combat::DamageType::Radiation,
                                 Combat::DamageSource::Environment, Combat::DamageModifier::None, 0, 0);
        // Both flags change before TakeDamage, so if the hit leads to EndZone, the values it
        // clears are not overwritten afterwards.
        canDamage = false;
        damageCooldown = true;
        health->TakeDamage(hit);
    } else if (damageCooldown) {
        // The countdown begins on the step after the hit, and it runs on even when the hero has
        // left the zone.
        damageCooldownTimer -= static_cast<float>(Engine::Time::DeltaTime());
        if (damageCooldownTimer <= 0.0f) {
            canDamage = true;
            damageCooldown = false;
            // Reloaded for the next hit; the first cooldown runs on the value the field was
            // authored with.
            damageCooldownTimer = radConfig.DamageCooldown();
        }
    }
}

void RadiationController::OnEnemyDeath(AI::EnemyController* /*enemy*/) {
    // A zone with no length yet is left alone. The front retreats by twice the knockback: a value
    // of 1.5 moves it back 3 units.
    if (zoneExists && radiationBounds.extents.z > 0.0f) ChangeSize(-radiationKnockback);
}

// These strings are the keys under which content sets the fields, so renaming one breaks data that
// uses it.
void RadiationController::Describe(Engine::Content::TypeBuilder<RadiationController>& type) {
    type.Field("startState", &RadiationController::startState)
        .Field("radiationPrefab", &RadiationController::radiationPrefab)
        .Field("damageCooldownTimer", &RadiationController::damageCooldownTimer)
        .Field("centerOffset", &RadiationController::centerOffset)
        .Field("radiationKnockback", &RadiationController::radiationKnockback);
}

}  // namespace Quor::LevelPieces
