#pragma once
// TalentConfig: the authored talent definitions. Each entry joins the
// server's talent id with its kind and says how far this client applies it,
// what one level changes in the hero attribute table and which texts show it.

#include "core/local_config/talent_type.h"
#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "server/data/ability_attribute_modifier.h"
#include "server/equipment/item_visual_references.h"

#include <string>
#include <vector>

namespace Quor::Talents {

class TalentConfig : public Engine::DataAsset {
public:
    struct TalentDataEntry {
        int id = 0;  // the talent's id, as the server names it
        TalentType type = TalentType::None;
        Registries::SpriteRef sprite;
        int limit = 0;  // the highest level this client applies
        std::string nameKey;
        std::string descriptionKey;
        std::string levelDescriptionKey;  // one parameter: the level's value
        std::vector<Combat::AbilityAttributeModifier> modifiers;  // per level
        float equipmentStatBoostPercent = 0.0f;  // per level, as a fraction
        float suitStatBoostPercent = 0.0f;       // per level, as a fraction
        static void Describe(Engine::Content::TypeBuilder<TalentDataEntry>& type);
    };

    std::vector<TalentDataEntry> talentData;
    static void Describe(Engine::Content::TypeBuilder<TalentConfig>& type);
};

// The kind's name ("MaxHpBoost"), or its number outside the enum.
std::string TalentTypeName(TalentType type);
// One of the ten kinds (not None).
bool IsTalentKind(TalentType type);

}  // namespace Quor::Talents
