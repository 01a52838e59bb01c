#pragma once
// The two small modifier records that gear, runs and ultimates share.

#include <nlohmann/json_fwd.hpp>

namespace Quor::GameApi::DataObjects {

struct StatModifier {
    int statType = 0;  // a Combat::CombatantAttributes value
    int modType = 0;   // a Combat::CombatantAttributeModType value
    float amount = 0.0f;
};

struct BaseAttribute {
    int attribute = 0;  // a Combat::CombatantAttributes value
    float amount = 0.0f;
};

void from_json(const nlohmann::ordered_json& j, StatModifier& value);
void to_json(nlohmann::ordered_json& j, const StatModifier& value);
void from_json(const nlohmann::ordered_json& j, BaseAttribute& value);

}  // namespace Quor::GameApi::DataObjects
