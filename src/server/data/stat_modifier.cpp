/*
 * Converts the shared modifier records between JSON and structs. StatModifier goes both ways,
 * while BaseAttribute is only read.
 */
#include "server/data/stat_modifier.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects {

using JsonFields::Field;

void from_json(const nlohmann::ordered_json& j, StatModifier& value) {
    Field(j, "stat_type", value.statType);
    Field(j, "mod_type", value.modType);
    Field(j, "amount", value.amount);
}

void to_json(nlohmann::ordered_json& j, const StatModifier& value) {
    // These keys must stay equal to those in the reader above, or a written modifier would not
    // read back. The two types travel as plain integers.
    j = nlohmann::ordered_json{{"stat_type", value.statType}, {"mod_type", value.modType}, {"amount", value.amount}};
}

void from_json(const nlohmann::ordered_json& j, BaseAttribute& value) {
    Field(j, "attribute", value.attribute);
    Field(j, "amount", value.amount);
}

}  // namespace Quor::GameApi::DataObjects
