#pragma once
// HealthData: the starting values a Health takes from the provider beside it.
// IHealthDataProvider: that provider (props, the hero, enemies, shields).

#include "combat/damage_type.h"
#include "engine/content/content_fwd.h"

#include <vector>

namespace Quor::Combat {

struct HealthData {
    struct Resistance {
        DamageType damageType = DamageType::None;
        float amount = 0.0f;
    };

    int maxHealth = 0;
    int maxArmor = 0;
    int initialArmor = 0;
    float damagePercentAbsorbed = 1.0f;
    float staggerRecovery = 0.3f;
    int initialHealth = -1;  // negative: start at full health
    std::vector<Resistance> resistances;
};

void Describe(Engine::Content::TypeBuilder<HealthData>& type);
void Describe(Engine::Content::TypeBuilder<HealthData::Resistance>& type);

class IHealthDataProvider {
public:
    virtual ~IHealthDataProvider() = default;
    virtual HealthData GetHealthData() = 0;
};

}  // namespace Quor::Combat
