/*
 * Gives talent kinds their log names and range check, and tells the content type builder which
 * authored fields a talent entry has.
 */
#include "server/talents/talent_config.h"

#include "engine/content/type_builder.h"

#include <array>
#include <string_view>

namespace Quor::Talents {

namespace {

// Indexed by the numeric value of TalentType, so the order here has to follow the enum.
constexpr std::array<std::string_view, 11> kTypeNames = {
    "None",        "MaxHpBoost",     "AttackBoost",     "HealingPickupBoost", "ArmorPickupBoost", "DamageResistance",
    "LevelUpHeal", "EquipmentBoost", "TimeRewardBoost", "StartingAbility",    "SuitBoost",
};

}  // namespace

std::string TalentTypeName(TalentType type) {
    const int value = static_cast<int>(type);
    // Checked before the cast to an unsigned index: 10 still gives "SuitBoost", while 11 is
    // returned as the text "11".
    if (value < 0 || value >= static_cast<int>(kTypeNames.size())) return std::to_string(value);
    return std::string(kTypeNames[static_cast<std::size_t>(value)]);
}

bool IsTalentKind(TalentType type) {
    const int value = static_cast<int>(type);
    // This upper bound is separate from the name table; a kind above 10 would be refused by
    // TalentController::SetTalentLevel even if it had a name.
    return value >= 1 && value <= 10;
}

void TalentConfig::TalentDataEntry::Describe(Engine::Content::TypeBuilder<TalentDataEntry>& type) {
    type.Field("id", &TalentDataEntry::id)
        .Field("type", &TalentDataEntry::type)
        .Field("sprite", &TalentDataEntry::sprite)
        .Field("limit", &TalentDataEntry::limit)
        .Field("nameKey", &TalentDataEntry::nameKey)
        .Field("descriptionKey", &TalentDataEntry::descriptionKey)
        .Field("levelDescriptionKey", &TalentDataEntry::levelDescriptionKey)
        .Field("modifiers", &TalentDataEntry::modifiers)
        .Field("equipmentStatBoostPercent", &TalentDataEntry::equipmentStatBoostPercent)
        .Field("suitStatBoostPercent", &TalentDataEntry::suitStatBoostPercent);
}

void TalentConfig::Describe(Engine::Content::TypeBuilder<TalentConfig>& type) {
    type.Field("talentData", &TalentConfig::talentData);
}

}  // namespace Quor::Talents
