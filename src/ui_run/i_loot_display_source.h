#pragma once
// ILootDisplaySource: where the results panel reads how a run's loot looks:
// the weapon, equipment and currency registries, which the application controller owns
// above the in-run interface. The controller's side installs it; without one
// loot icons keep their template's content (and weapons are warned about).

namespace Quor::Registries {
class CurrencyRegistry;
class EquipmentRegistry;
class PlayerWeaponRegistry;
}  // namespace Quor::Registries

namespace Quor::UI {

class ILootDisplaySource {
public:
    virtual ~ILootDisplaySource() = default;
    // nullptr before the catalogue arrived.
    virtual const Registries::PlayerWeaponRegistry* Weapons() = 0;
    virtual const Registries::CurrencyRegistry* Currencies() = 0;
    virtual const Registries::EquipmentRegistry* Equipment() = 0;
};

// The source must outlive its use; nullptr removes it.
void UseLootDisplaySource(ILootDisplaySource* source);
ILootDisplaySource* CurrentLootDisplaySource();

}  // namespace Quor::UI
