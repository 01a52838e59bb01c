/*
 * Turns a touch into healing, with amounts held as shares of health rather than points. The
 * toucher is resolved from the collider, its Combatant can raise the share, and its Health is
 * healed by the result.
 */
#include "rooms/pickups/health_pickup.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "rooms/pickups/pickup_toucher.h"

namespace Quor::Pickups {

void HealthPickup::Start() {
    if (spawnSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&spawnSfx, GetGameObject());
}

bool HealthPickup::ApplyEffect(Engine::Collider& other) {
    Engine::GameObject& toucher = ToucherOf(other);
    // Worked out in a local, so the authored share stays unchanged. The boost is a percentage of
    // that share: 0.1 with a boost of 50 gives 0.1 + 0.1 * 50 / 100 = 0.15.
    float amount = normalizedHealAmount;
    if (auto* combatant = toucher.GetComponent<Combat::Combatant>())
        amount += amount * combatant->GetCombatAttributeWithCurrentWeapon(Combat::CombatantAttributes::HealingBoostPercent) / 100.0f;
    auto* health = toucher.GetComponent<Combat::Health>();
    if (!health) return false;
    health->NormalizedHeal(amount, true);
    return true;
}

void HealthPickup::Describe(Engine::Content::TypeBuilder<HealthPickup>& type) {
    type.Field("normalizedHealAmount", &HealthPickup::normalizedHealAmount).Field("spawnSfx", &HealthPickup::spawnSfx);
}

}  // namespace Quor::Pickups
