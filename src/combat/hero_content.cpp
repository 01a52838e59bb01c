/*
 * Hands the registry it is given the C++ types of the fight model, each paired with a fixed string
 * name. Components and assets go through separate calls, and nothing is kept here afterwards.
 */
#include "combat/hero_content.h"

#include "engine/content/registry.h"
#include "gameplay/ability_config.h"
#include "combat/combat_ability_data.h"
#include "combat/combat_layers.h"
#include "combat/combatant.h"
#include "gameplay/crit_config.h"
#include "combat/damage_delegator.h"
#include "combat/health.h"
#include "combat/health_passthrough.h"
#include "combat/prop_health_provider.h"

namespace Quor {

void RegisterHeroContent(Engine::Content::Registry& registry) {
    // The quoted name is separate from the C++ type name, so renaming a class leaves its
    // registered name as it was, while changing the string changes the name the registry knows.
    registry.RegisterComponent<Combat::Health>("Health");
    registry.RegisterComponent<Combat::HealthPassthrough>("HealthPassthrough");
    registry.RegisterComponent<Combat::DamageDelegator>("DamageDelegator");
    registry.RegisterComponent<Combat::PropHealthProvider>("PropHealthProvider");
    registry.RegisterComponent<Combat::Combatant>("Combatant");
    registry.RegisterAsset<Combat::CombatLayers>("CombatLayers");
    registry.RegisterAsset<CritConfig>("CritConfig");
    registry.RegisterAsset<AbilityConfig>("AbilityConfig");
}

}  // namespace Quor
