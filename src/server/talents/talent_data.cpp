/*
 * Indexes the authored talents twice, by kind and by server id, and builds their display texts.
 * The constructor fills both maps with the same entries, and they are only read afterwards. The
 * getters go through ByType or ById, which log a miss and return null, so that each getter can
 * answer with a neutral value. Both level text getters end in LevelDescriptionOf, which picks the
 * number to show for the kind and passes it to the localizer.
 */
#include "server/talents/talent_data.h"

#include "engine/log/log.h"
#include "presentation/localization/localizer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace Quor::Talents {

namespace {

using Combat::AbilityAttributeModifier;
using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;
using Localization::Localizer;

// The list getters return references, so a miss needs an empty list that outlives the call; a
// static one does.
const std::vector<AbilityAttributeModifier>& NoModifiers() {
    static const std::vector<AbilityAttributeModifier> none;
    return none;
}

// The attribute whose first modifier a kind's level text shows.
std::optional<CombatantAttributes> ShownAttribute(TalentType type) {
    // Kinds without an entry here give nullopt, which sends LevelDescriptionOf on to its own
    // switch.
    switch (type) {
        case TalentType::MaxHpBoost: return CombatantAttributes::MaxHealth;
        case TalentType::AttackBoost: return CombatantAttributes::Damage;
        case TalentType::HealingPickupBoost: return CombatantAttributes::HealingBoostPercent;
        case TalentType::ArmorPickupBoost: return CombatantAttributes::ArmorGainBoost;
        case TalentType::DamageResistance: return CombatantAttributes::GlobalDamageResist;
        case TalentType::LevelUpHeal: return CombatantAttributes::PercentHealthGainOnLevel;
        default: return std::nullopt;
    }
}

}  // namespace

TalentData::TalentData(const TalentConfig& config) {
    for (const TalentConfig::TalentDataEntry& entry : config.talentData) {
        // One repeated key is enough to drop the entry from both maps, which keeps them in
        // agreement. With (id 1, MaxHpBoost) followed by (id 2, MaxHpBoost), the second is skipped
        // and id 2 stays unknown too.
        if (talentDataByType.contains(entry.type) || talentDataById.contains(entry.id)) {
            Engine::Log::Error("Duplicate talent entry (id {0}, type {1}); the first one is kept", entry.id,
                               TalentTypeName(entry.type));
            continue;
        }
        TalentDataItem item{entry.id,
                            entry.limit,
                            entry.nameKey,
                            entry.descriptionKey,
                            entry.levelDescriptionKey,
                            entry.sprite,
                            entry.modifiers,
                            entry.equipmentStatBoostPercent,
                            entry.suitStatBoostPercent,
                            entry.type};
        // The first map takes a copy and the second takes the item itself; moving it first would
        // leave emptied strings and lists for the other map.
        talentDataByType.emplace(entry.type, item);
        talentDataById.emplace(entry.id, std::move(item));
    }
}

const TalentData::TalentDataItem* TalentData::ByType(TalentType type) const {
    const auto found = talentDataByType.find(type);
    // The pointer leads into the map's own node, so it stays valid as long as this TalentData
    // does.
    if (found != talentDataByType.end()) return &found->second;
    Engine::Log::Error("Unhandled talent type: {0}", TalentTypeName(type));
    return nullptr;
}

const TalentData::TalentDataItem* TalentData::ById(int id) const {
    const auto found = talentDataById.find(id);
    if (found != talentDataById.end()) return &found->second;
    Engine::Log::Error("Unhandled talent id: {0}", id);
    return nullptr;
}

// ---- By kind ------------------------------------------------------------------

int TalentData::GetLimit(TalentType type) const {
    const auto* item = ByType(type);
    // A limit of 0 makes BaseTalent clamp each level to 0, so a kind without an entry changes no
    // attributes.
    return item ? item->limit : 0;
}
const std::vector<AbilityAttributeModifier>& TalentData::GetAttributeModifiers(TalentType type) const {
    const auto* item = ByType(type);
    // The reference points into the stored item, so a caller that may outlive this lookup has to
    // copy the list, as BaseTalent does.
    return item ? item->modifiers : NoModifiers();
}
float TalentData::GetEquipmentBoost(TalentType type) const {
    const auto* item = ByType(type);
    return item ? item->equipmentStatBoostPercent : 0.0f;
}
float TalentData::GetSuitBoost(TalentType type) const {
    const auto* item = ByType(type);
    return item ? item->suitStatBoostPercent : 0.0f;
}
Registries::SpriteRef TalentData::GetSprite(TalentType type) const {
    const auto* item = ByType(type);
    return item ? item->sprite : Registries::SpriteRef();
}
int TalentData::GetId(TalentType type) const {
    const auto* item = ByType(type);
    return item ? item->id : 0;
}
std::string TalentData::GetDisplayName(TalentType type) const {
    const auto* item = ByType(type);
    return item ? Localizer::GetLocalizedString(item->name) : std::string();
}
std::string TalentData::GetDescription(TalentType type) const {
    const auto* item = ByType(type);
    return item ? Localizer::GetLocalizedString(item->description) : std::string();
}
std::string TalentData::GetLevelDescription(TalentType type, int level) const {
    const auto* item = ByType(type);
    return item ? LevelDescriptionOf(*item, level) : std::string();
}

// ---- By id --------------------------------------------------------------------

TalentType TalentData::GetTalentType(int id) const {
    // Searches the map directly because ById would log a different message on a miss.
    const auto found = talentDataById.find(id);
    if (found != talentDataById.end()) return found->second.talentType;
    Engine::Log::Error("Unhandled talent type: {0}", id);
    // TalentController::SetTalentLevel refuses None, so an unknown id never becomes an owned
    // talent.
    return TalentType::None;
}
int TalentData::GetLimit(int id) const {
    const auto* item = ById(id);
    return item ? item->limit : 0;
}
std::string TalentData::GetDisplayName(int id) const {
    const auto* item = ById(id);
    return item ? Localizer::GetLocalizedString(item->name) : std::string();
}
std::string TalentData::GetDescription(int id) const {
    const auto* item = ById(id);
    return item ? Localizer::GetLocalizedString(item->description) : std::string();
}
Registries::SpriteRef TalentData::GetSprite(int id) const {
    const auto* item = ById(id);
    return item ? item->sprite : Registries::SpriteRef();
}
const std::vector<AbilityAttributeModifier>& TalentData::GetAttributeModifiers(int id) const {
    const auto* item = ById(id);
    return item ? item->modifiers : NoModifiers();
}
float TalentData::GetEquipmentBoost(int id) const {
    const auto* item = ById(id);
    return item ? item->equipmentStatBoostPercent : 0.0f;
}
float TalentData::GetSuitBoost(int id) const {
    const auto* item = ById(id);
    return item ? item->suitStatBoostPercent : 0.0f;
}
std::string TalentData::GetLevelDescription(int id, int level) const {
    const auto found = talentDataById.find(id);
    if (found == talentDataById.end()) {
        Engine::Log::Error("Unhandled talent type: {0}", id);
        return std::string();
    }
    return LevelDescriptionOf(found->second, level);
}

// ---- Texts --------------------------------------------------------------------

std::string TalentData::LevelDescriptionOf(const TalentDataItem& item, int level) {
    const TalentType type = item.talentType;
    // The constructor does not filter kinds, so an entry of kind None can be stored; it gets an
    // empty text without a warning.
    if (type == TalentType::None) return std::string();
    if (const auto attribute = ShownAttribute(type)) {
        // Only the first modifier of the shown attribute reaches the text, even if the entry holds
        // others. If the entry has none for that attribute, the text is empty.
        const auto first = std::find_if(item.modifiers.begin(), item.modifiers.end(),
                                        [&](const AbilityAttributeModifier& m) { return m.attribute == *attribute; });
        if (first == item.modifiers.end()) return std::string();
        return Localizer::GetLocalizedString(item.levelDescription,
                                             std::vector<std::string>{GetDisplayFormattedModifier(*first, level)});
    }
    switch (type) {
        case TalentType::EquipmentBoost:
            // The boost is authored as a fraction, hence the factor of 100: 0.1 per level at level
            // 2 gives "20". The number is passed without a percent sign.
            return Localizer::GetLocalizedString(
                item.levelDescription,
                std::vector<std::string>{FormatNumber(item.equipmentStatBoostPercent * static_cast<float>(level) * 100.0f)});
        case TalentType::SuitBoost:
            // Same conversion from fraction to percentage as for equipment, with the suit's own
            // value.
            return Localizer::GetLocalizedString(
                item.levelDescription,
                std::vector<std::string>{FormatNumber(item.suitStatBoostPercent * static_cast<float>(level) * 100.0f)});
        case TalentType::TimeRewardBoost:
        // These kinds have no number to show, so the text is fetched without parameters and is the
        // same at each level.
        case TalentType::StartingAbility: return Localizer::GetLocalizedString(item.levelDescription);
        default:
            Engine::Log::Warning("Unhandled level description for {0}", item.name);
            return std::string();
    }
}

std::string TalentData::GetDisplayFormattedModifier(const AbilityAttributeModifier& modifier, int level) {
    // Percent amounts are taken as whole percentages here, unlike the boost fractions: an amount
    // of 5 at level 3 gives "15%". A Multiplier of 0.25 at level 2 gives "0.5x".
    const std::string value = FormatNumber(modifier.amount * static_cast<float>(level));
    switch (modifier.modType) {
        case CombatantAttributeModType::Flat: return value;
        case CombatantAttributeModType::Percent: return value + "%";
        case CombatantAttributeModType::Multiplier: return value + "x";
        default: return std::string();
    }
}

std::string TalentData::FormatNumber(float value) {
    // Seven significant digits hide single-precision noise: 0.05f × 3 × 100 reads "15".
    std::string text = fmt::format("{:.7g}", static_cast<double>(value));
    // Only an exponent is affected: 10000000 needs eight digits, so it is formatted as "1e+07" and
    // becomes "1E+07", while 1234567 stays as it is.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c == 'e' ? 'E' : static_cast<char>(c);
    });
    // A negative amount at level 0 multiplies to negative zero, which would otherwise be shown
    // with its sign.
    if (text == "-0") text = "0";
    return text;
}

}  // namespace Quor::Talents
