/*
 * Copies the rows of an ability configuration into a map keyed by kind and answers lookups from
 * it. The constructor filters the rows once and nothing shown changes the map afterwards, so
 * references handed out stay valid as long as the object lives. Most getters go through Find,
 * which logs a missing kind and lets them return a neutral value. A static pointer, which owns
 * nothing, makes one instance reachable from anywhere.
 */
#include "combat/combat_ability_data.h"

#include "engine/log/log.h"
#include "gameplay/ability_config.h"
#include "presentation/localization/localizer.h"

namespace Quor::Combat {

namespace {

const CombatAbilityData* installed = nullptr;

void LogUnhandled(CombatAbilityType type) {
    Engine::Log::Error("Unhandled combat ability type: {0}", CombatAbilityTypeName(type));
}

}  // namespace

CombatAbilityData::CombatAbilityData(const AbilityConfig* config) {
    if (!config) {
        Engine::Log::Error("No ability configuration set; every run ability is unhandled");
        return;
    }
    for (const AbilityConfig::AbilityData& row : config->abilityData) {
        const int value = static_cast<int>(row.type);
        // Tested ahead of the range so that a blank row passes silently instead of being stored as
        // a kind or logged as an error.
        if (row.type == CombatAbilityType::None) continue;  // an empty row
        if (value < 0 || value >= CombatAbilityTypeCount) {
            Engine::Log::Error("Ability data row of type {0} skipped: not a run ability", value);
            continue;
        }
        // Filled by position: the order here must match the member order of AbilityDataItem.
        // Swapping two neighbours of one type, such as the two text keys, would still compile.
        AbilityDataItem item{row.limit,
                             row.stringKey,
                             row.descriptionKey,
                             row.isPowerup,
                             row.sprite,
                             row.modifiers,
                             row.plusModifiers,
                             row.requiredWeaponType,
                             row.requiredLauncherType,
                             row.cardCategory};
        // emplace leaves an existing entry alone and reports false in second, which is how the
        // first row wins. The item may be moved from by then, so it must not be read after this
        // call.
        if (!abilityData.emplace(row.type, std::move(item)).second)
            Engine::Log::Error("Duplicate ability data row for {0}; the first one is kept",
                               CombatAbilityTypeName(row.type));
    }
}

CombatAbilityData::~CombatAbilityData() {
    // The check matters when a newer instance was installed before this one dies: the newer one
    // then stays installed.
    if (installed == this) installed = nullptr;
}

const CombatAbilityData* CombatAbilityData::Instance() { return installed; }
void CombatAbilityData::Install(const CombatAbilityData* data) { installed = data; }

const CombatAbilityData::AbilityDataItem* CombatAbilityData::Find(CombatAbilityType type) const {
    const auto found = abilityData.find(type);
    if (found != abilityData.end()) return &found->second;
    LogUnhandled(type);
    return nullptr;
}

int CombatAbilityData::GetLimit(CombatAbilityType type) const {
    const AbilityDataItem* item = Find(type);
    return item ? item->limit : 0;
}

std::string CombatAbilityData::GetDisplayName(CombatAbilityType type) const {
    const AbilityDataItem* item = Find(type);
    // The item holds a key, not the text; the translation is looked up at each call.
    return item ? Localization::Localizer::GetLocalizedString(item->name) : std::string();
}

std::string CombatAbilityData::GetDisplayDescription(CombatAbilityType type) const {
    const AbilityDataItem* item = Find(type);
    return item ? Localization::Localizer::GetLocalizedString(item->description) : std::string();
}

bool CombatAbilityData::GetIsPowerup(CombatAbilityType type) const {
    const AbilityDataItem* item = Find(type);
    return item && item->isPowerup;
}

const std::vector<AbilityAttributeModifier>& CombatAbilityData::GetAttributeModifiers(CombatAbilityType type) const {
    // Static because the method returns a reference, which needs an empty list that outlives the
    // call.
    static const std::vector<AbilityAttributeModifier> none;
    const AbilityDataItem* item = Find(type);
    return item ? item->modifiers : none;
}

const std::vector<PlusAbilityAttributeModifier>& CombatAbilityData::GetPlusAbilityAttributeModifiers(
    CombatAbilityType type) const {
    static const std::vector<PlusAbilityAttributeModifier> none;
    const AbilityDataItem* item = Find(type);
    return item ? item->plusModifiers : none;
}

Weapons::PlayerWeaponType CombatAbilityData::GetRequiredWeaponType(CombatAbilityType type) const {
    const AbilityDataItem* item = Find(type);
    return item ? item->requiredWeaponType : Weapons::PlayerWeaponType::None;
}

Weapons::Launchers::PlayerLauncherType CombatAbilityData::GetRequiredLauncherType(CombatAbilityType type) const {
    const AbilityDataItem* item = Find(type);
    return item ? item->requiredLauncherType : Weapons::Launchers::PlayerLauncherType::None;
}

Registries::SpriteRef CombatAbilityData::GetSprite(CombatAbilityType type) const {
    const AbilityDataItem* item = Find(type);
    return item ? item->sprite : Registries::SpriteRef();
}

AbilityCardType CombatAbilityData::GetCardCategory(CombatAbilityType type) const {
    // Searches the map itself rather than through Find, which would log its own, differently
    // worded message as well.
    const auto found = abilityData.find(type);
    if (found != abilityData.end()) return found->second.cardCategory;
    Engine::Log::Error("Unhandled combat ability type{0}", CombatAbilityTypeName(type));
    return AbilityCardType::None;
}

}  // namespace Quor::Combat
