/*
 * Tells the content type builder which field name belongs to which member of the two modifier
 * records.
 */
#include "server/data/ability_attribute_modifier.h"

#include "engine/content/type_builder.h"

namespace Quor::Combat {

void AbilityAttributeModifier::Describe(Engine::Content::TypeBuilder<AbilityAttributeModifier>& type) {
    type.Field("attribute", &AbilityAttributeModifier::attribute)
        .Field("modType", &AbilityAttributeModifier::modType)
        .Field("amount", &AbilityAttributeModifier::amount);
}

// The plus record does not derive from the plain one, so the three shared fields are listed again
// here.
void PlusAbilityAttributeModifier::Describe(Engine::Content::TypeBuilder<PlusAbilityAttributeModifier>& type) {
    type.Field("attribute", &PlusAbilityAttributeModifier::attribute)
        .Field("modType", &PlusAbilityAttributeModifier::modType)
        .Field("amount", &PlusAbilityAttributeModifier::amount)
        .Field("rewardCap", &PlusAbilityAttributeModifier::rewardCap);
}

}  // namespace Quor::Combat
