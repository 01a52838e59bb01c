#pragma once
// TalentData: the lookup of the authored talent definitions by kind and by
// server id, with the texts the talent screens show.

#include "server/talents/talent_config.h"

#include <map>
#include <string>
#include <vector>

namespace Quor::Talents {

class TalentData {
public:
    struct TalentDataItem {
        int id = 0;
        int limit = 0;
        std::string name;              // string-table keys
        std::string description;
        std::string levelDescription;
        Registries::SpriteRef sprite;
        std::vector<Combat::AbilityAttributeModifier> modifiers;
        float equipmentStatBoostPercent = 0.0f;
        float suitStatBoostPercent = 0.0f;
        TalentType talentType = TalentType::None;
    };

    // A type or an id that occurs twice is an authoring error: logged, the first kept.
    explicit TalentData(const TalentConfig& config);

    // By kind: a kind the asset lacks logs "Unhandled talent type: {0}" (its
    // name) and gives 0, an empty text or an empty list.
    int GetLimit(TalentType type) const;
    const std::vector<Combat::AbilityAttributeModifier>& GetAttributeModifiers(TalentType type) const;
    float GetEquipmentBoost(TalentType type) const;
    float GetSuitBoost(TalentType type) const;
    Registries::SpriteRef GetSprite(TalentType type) const;
    int GetId(TalentType type) const;
    std::string GetDisplayName(TalentType type) const;
    std::string GetDescription(TalentType type) const;
    // The localized per-level text; "" when the talent has nothing to show.
    std::string GetLevelDescription(TalentType type, int level) const;

    // By server id: an unknown id logs "Unhandled talent type: {0}" for the
    // kind and the level text, "Unhandled talent id: {0}" for the others.
    TalentType GetTalentType(int id) const;
    int GetLimit(int id) const;
    std::string GetDisplayName(int id) const;
    std::string GetDescription(int id) const;
    Registries::SpriteRef GetSprite(int id) const;
    const std::vector<Combat::AbilityAttributeModifier>& GetAttributeModifiers(int id) const;
    float GetEquipmentBoost(int id) const;
    float GetSuitBoost(int id) const;
    std::string GetLevelDescription(int id, int level) const;

    // amount × level as "{0}" (Flat), "{0}%" (Percent), "{0}x" (Multiplier); "" otherwise.
    static std::string GetDisplayFormattedModifier(const Combat::AbilityAttributeModifier& modifier, int level);
    // A float in the general format: at most 7 significant digits, no trailing zeros.
    static std::string FormatNumber(float value);

private:
    const TalentDataItem* ByType(TalentType type) const;
    const TalentDataItem* ById(int id) const;
    static std::string LevelDescriptionOf(const TalentDataItem& item, int level);

    std::map<TalentType, TalentDataItem> talentDataByType;
    std::map<int, TalentDataItem> talentDataById;
};

}  // namespace Quor::Talents
