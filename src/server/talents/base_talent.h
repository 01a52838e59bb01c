#pragma once
// BaseTalent: one owned talent. Its level stays within 0 … the authored
// limit; every change of level applies the difference to the hero attribute
// table: the modifiers and both boosts, scaled by the levels gained or lost.

#include "server/talents/talent_data.h"

#include <string>
#include <vector>

namespace Quor {
class BrakkAttributes;
}

namespace Quor::Talents {

class BaseTalent {
public:
    // Takes its limit, modifiers and boosts from the lookup; attributes may be absent.
    BaseTalent(TalentType type, const TalentData& talentData, BrakkAttributes* attributes);

    TalentType Type() const { return talentType; }
    int Level() const { return level; }
    void SetLevel(int value);
    const std::vector<Combat::AbilityAttributeModifier>& AttributeModifiers() const { return attributeModifiers; }
    std::string Name() const { return talentData->GetDisplayName(talentType); }
    std::string Description() const { return talentData->GetDescription(talentType); }
    Registries::SpriteRef Sprite() const { return talentData->GetSprite(talentType); }

private:
    TalentType talentType;
    int level = 0;
    std::vector<Combat::AbilityAttributeModifier> attributeModifiers;
    float equipmentModifier = 0.0f;
    float suitModifier = 0.0f;
    int limit = 0;
    const TalentData* talentData;
    BrakkAttributes* brakkAttributes;
};

}  // namespace Quor::Talents
