#pragma once
// What the gear items and registries read of the authored weapon, launcher and
// ultimate definitions (the components on their object templates). One object
// per template: registries compare definitions by identity.

#include "server/equipment/item_visual_references.h"
#include "server/gear/weapon_types.h"

#include <string>

namespace Quor::Weapons {

struct WeaponAsset {
    Registries::TemplateRef templatePath;
    PlayerWeaponType playerWeaponType = PlayerWeaponType::None;
    std::string weaponName;         // string-table key
    std::string weaponDescription;  // string-table key
    std::string tag;                // the template object's tag
};

struct LauncherAsset {
    Registries::TemplateRef templatePath;
    Launchers::PlayerLauncherType playerLauncherType = Launchers::PlayerLauncherType::None;
    std::string launcherName;
    std::string launcherDescription;
    std::string tag;
};

struct UltimateAsset {
    Registries::TemplateRef templatePath;
    int ultimateType = 0;
    std::string ultimateName;
    std::string ultimateDescription;
    std::string tag;
};

}  // namespace Quor::Weapons
