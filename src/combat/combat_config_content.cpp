/*
 * Binds the content field names of HealthData and of its nested Resistance type to the members
 * that hold the values.
 */
#include "combat/health_data.h"
#include "engine/content/type_builder.h"

namespace Quor::Combat {

void Describe(Engine::Content::TypeBuilder<HealthData>& type) {
    // The strings are independent of the member names, so renaming a member in C++ does not rename
    // its content field.
    type.Field("maxHealth", &HealthData::maxHealth)
        .Field("maxArmor", &HealthData::maxArmor)
        .Field("initialArmor", &HealthData::initialArmor)
        .Field("damagePercentAbsorbed", &HealthData::damagePercentAbsorbed)
        .Field("staggerRecovery", &HealthData::staggerRecovery)
        .Field("initialHealth", &HealthData::initialHealth)
        .Field("resistances", &HealthData::resistances);
}

void Describe(Engine::Content::TypeBuilder<HealthData::Resistance>& type) {
    type.Field("damageType", &HealthData::Resistance::damageType).Field("amount", &HealthData::Resistance::amount);
}

}  // namespace Quor::Combat
