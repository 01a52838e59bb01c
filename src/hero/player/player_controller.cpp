#include "hero/player/player_controller.h"

#include "core/quor_math.h"
#include "hero/combatant.h"
#include "hero/health.h"

namespace Quor {

using Combat::CombatantAttributes;
using Utils::QuorMath;

Combat::Health* PlayerController::GetHealth() const { return health.Get(); }
Combat::Combatant* PlayerController::GetCombatant() const { return combatant.Get(); }

void PlayerController::Awake() {
    health = GetComponent<Combat::Health>();
    combatant = GetComponent<Combat::Combatant>();
}

Combat::HealthData PlayerController::GetHealthData() {
    if (auto* fighter = combatant.Get()) {
        healthData.maxHealth = QuorMath::RoundToInt(fighter->GetCombatAttribute(CombatantAttributes::MaxHealth));
        healthData.maxArmor = QuorMath::RoundToInt(fighter->GetCombatAttribute(CombatantAttributes::MaxArmor));
        healthData.initialArmor = QuorMath::RoundToInt(fighter->GetCombatAttribute(CombatantAttributes::InitialArmor));
    }
    return healthData;
}

}  // namespace Quor
