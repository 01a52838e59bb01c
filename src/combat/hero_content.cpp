#include "hero/hero_content.h"

#include "engine/content/registry.h"
#include "core/gameplay/ability_config.h"
#include "hero/combat_ability_data.h"
#include "hero/combat_layers.h"
#include "hero/combatant.h"
#include "core/gameplay/crit_config.h"
#include "hero/damage_delegator.h"
#include "hero/health.h"
#include "hero/health_passthrough.h"
#include "hero/prop_health_provider.h"

namespace Quor {

void RegisterHeroContent(Engine::Content::Registry& registry) {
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
