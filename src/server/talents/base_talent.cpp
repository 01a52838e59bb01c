/*
 * Holds a talent's level and turns each change of it into changes of the hero attributes, using
 * per-level amounts the constructor copies from the lookup.
 */
#include "server/talents/base_talent.h"

#include "server/attributes/brakk_attributes.h"

#include <algorithm>
#include <cstdlib>

namespace Quor::Talents {

BaseTalent::BaseTalent(TalentType type, const TalentData& talentData, BrakkAttributes* attributes)
    : talentType(type),
      attributeModifiers(talentData.GetAttributeModifiers(type)),
      equipmentModifier(talentData.GetEquipmentBoost(type)),
      suitModifier(talentData.GetSuitBoost(type)),
      // A negative authored limit reads as 0: the talent then never applies.
      limit(std::max(0, talentData.GetLimit(type))),
      talentData(&talentData),
      brakkAttributes(attributes) {}

void BaseTalent::SetLevel(int value) {
    const int clamped = std::clamp(value, 0, limit);
    const int difference = clamped - level;
    // With a limit of 5, going from level 2 to 9 clamps to 5 and applies three steps; another call
    // with 9 finds no difference and changes nothing.
    if (difference != 0 && brakkAttributes) {
        const float steps = static_cast<float>(std::abs(difference));
        for (const auto& modifier : attributeModifiers) {
            if (difference > 0) brakkAttributes->IncreaseCombatAttribute(modifier.attribute, modifier.modType, modifier.amount * steps);
            else brakkAttributes->DecreaseCombatAttribute(modifier.attribute, modifier.modType, modifier.amount * steps);
        }
        // Unlike steps, delta keeps its sign, so the same addition also takes the boosts back when
        // the level falls.
        const float delta = static_cast<float>(difference);
        if (equipmentModifier != 0.0f)
            brakkAttributes->SetEquipmentModifier(brakkAttributes->EquipmentModifier() + equipmentModifier * delta);
        if (suitModifier != 0.0f) brakkAttributes->SetSuitModifier(brakkAttributes->SuitModifier() + suitModifier * delta);
    }
    // Stored even without an attribute table, so Level() still answers.
    level = clamped;
}

}  // namespace Quor::Talents
