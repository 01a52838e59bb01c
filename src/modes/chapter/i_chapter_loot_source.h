#pragma once
// IChapterLootSource: where the chapter's loot listener reads how loot looks
// (the currency, weapon, equipment and launcher registries), which the
// application controller owns above the chapter mode. The controller's side
// installs it; without one every drop shows the placeholder cube.

namespace Quor::Registries {
class CurrencyRegistry;
class PlayerWeaponRegistry;
class EquipmentRegistry;
class LauncherRegistry;
}  // namespace Quor::Registries

namespace Quor {

class IChapterLootSource {
public:
    virtual ~IChapterLootSource() = default;
    // nullptr before the catalogue arrived.
    virtual const Registries::CurrencyRegistry* Currencies() = 0;
    virtual const Registries::PlayerWeaponRegistry* Weapons() = 0;
    virtual const Registries::EquipmentRegistry* Equipment() = 0;
    virtual const Registries::LauncherRegistry* Launchers() = 0;
};

// The source must outlive its use; nullptr removes it (also on a runtime reset).
void UseChapterLootSource(IChapterLootSource* source);
IChapterLootSource* CurrentChapterLootSource();

}  // namespace Quor
