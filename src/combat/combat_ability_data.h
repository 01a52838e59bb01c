#pragma once
// CombatAbilityData: the per-kind data of the run abilities (tier limit,
// name and description keys, power-up flag, attribute modifiers and the
// weapon or launcher an ability needs), built once per process by the game
// controller from its ability configuration. The game controller sits far
// above the combat model, so the one it builds is reached through the static
// Instance here.
//
// Every lookup of a kind without a row logs "Unhandled combat ability type: {0}"
// (the kind's name) and gives 0, false, an empty text or nothing.

#include "server/data/ability_attribute_modifier.h"
#include "gameplay/ability_card_type.h"
#include "gameplay/combat_ability_type.h"
#include "server/equipment/item_visual_references.h"
#include "server/gear/weapon_types.h"

#include <map>
#include <string>
#include <vector>

namespace Quor {
class AbilityConfig;
}

namespace Quor::Combat {

class CombatAbilityData {
public:
    struct AbilityDataItem {
        int limit = 0;  // how many times a run may pick the kind
        std::string name;
        std::string description;
        bool isPowerup = false;
        Registries::SpriteRef sprite;  // the card icon
        std::vector<AbilityAttributeModifier> modifiers;
        std::vector<PlusAbilityAttributeModifier> plusModifiers;
        Weapons::PlayerWeaponType requiredWeaponType = Weapons::PlayerWeaponType::None;
        Weapons::Launchers::PlayerLauncherType requiredLauncherType = Weapons::Launchers::PlayerLauncherType::None;
        AbilityCardType cardCategory = AbilityCardType::None;
    };

    // From the configuration's rows; empty rows (None) are skipped, a row of
    // a value outside the kinds is skipped with an error, and a second row
    // of a kind replaces nothing and logs an error. No configuration: no rows
    // (every lookup is unhandled).
    explicit CombatAbilityData(const AbilityConfig* config);
    // Uninstalls itself when it is the installed instance.
    ~CombatAbilityData();
    CombatAbilityData(const CombatAbilityData&) = delete;
    CombatAbilityData& operator=(const CombatAbilityData&) = delete;

    // The game's instance, or nullptr before the game controller made one.
    static const CombatAbilityData* Instance();
    // The data must outlive its installation (the destructor ends it).
    static void Install(const CombatAbilityData* data);

    int GetLimit(CombatAbilityType type) const;
    // The localized name / description.
    std::string GetDisplayName(CombatAbilityType type) const;
    std::string GetDisplayDescription(CombatAbilityType type) const;
    bool GetIsPowerup(CombatAbilityType type) const;
    // Empty for a kind without a row.
    const std::vector<AbilityAttributeModifier>& GetAttributeModifiers(CombatAbilityType type) const;
    const std::vector<PlusAbilityAttributeModifier>& GetPlusAbilityAttributeModifiers(CombatAbilityType type) const;
    Weapons::PlayerWeaponType GetRequiredWeaponType(CombatAbilityType type) const;
    Weapons::Launchers::PlayerLauncherType GetRequiredLauncherType(CombatAbilityType type) const;
    // The card icon; empty for a kind without a row.
    Registries::SpriteRef GetSprite(CombatAbilityType type) const;
    // None for a kind without a row (logged without the separator).
    AbilityCardType GetCardCategory(CombatAbilityType type) const;

    bool Contains(CombatAbilityType type) const { return abilityData.contains(type); }

private:
    // The row of the kind, or nullptr after logging it as unhandled.
    const AbilityDataItem* Find(CombatAbilityType type) const;

    std::map<CombatAbilityType, AbilityDataItem> abilityData;
};

}  // namespace Quor::Combat
