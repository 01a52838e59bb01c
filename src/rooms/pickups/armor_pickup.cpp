/*
 * Turns a touch into armor. The collider is first resolved to the object that counts as the
 * toucher; that object's Combatant can raise the amount and its Health receives it. The result
 * tells PickupTrigger whether the pickup was used.
 */
#include "rooms/pickups/armor_pickup.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "core/quor_math.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "rooms/pickups/pickup_toucher.h"

namespace Quor::Pickups {

void ArmorPickup::Start() {
    if (spawnSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&spawnSfx, GetGameObject());
}

bool ArmorPickup::ApplyEffect(Engine::Collider& other) {
    Engine::GameObject& toucher = ToucherOf(other);
    int amount = armorAmount;
    // A toucher without a Combatant still gets the plain amount. With armorAmount 5 and a boost of
    // 1.5, the boost rounds to 2 and 7 armor is given.
    if (auto* combatant = toucher.GetComponent<Combat::Combatant>())
        amount += Utils::QuorMath::RoundToInt(
            combatant->GetCombatAttributeWithCurrentWeapon(Combat::CombatantAttributes::ArmorGainBoost));
    auto* health = toucher.GetComponent<Combat::Health>();
    if (!health) return false;
    health->GainArmor(amount);
    return true;
}

void ArmorPickup::Describe(Engine::Content::TypeBuilder<ArmorPickup>& type) {
    type.Field("armorAmount", &ArmorPickup::armorAmount).Field("spawnSfx", &ArmorPickup::spawnSfx);
}

}  // namespace Quor::Pickups
