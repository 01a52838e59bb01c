#pragma once
// IIconRegistries: the catalogue registries the resource icons read (each
// resource's icon template and pictures). The application controller, which
// sits above the UI, builds them at every launch and installs the source
// once; without a source, or before the catalogue arrived, every registry
// answers nullptr and no icon is made.

namespace Quor::Registries {
class CurrencyRegistry;
class EnergyRegistry;
class PlayerWeaponRegistry;
class LauncherRegistry;
class EquipmentRegistry;
class UltimateRegistry;
}  // namespace Quor::Registries

namespace Quor::UI {

class IIconRegistries {
public:
    virtual ~IIconRegistries() = default;
    virtual const Registries::CurrencyRegistry* Currencies() const = 0;
    virtual const Registries::EnergyRegistry* Energies() const = 0;
    virtual const Registries::PlayerWeaponRegistry* Weapons() const = 0;
    virtual const Registries::LauncherRegistry* Launchers() const = 0;
    virtual const Registries::EquipmentRegistry* Equipment() const = 0;
    virtual const Registries::UltimateRegistry* Ultimates() const = 0;
};

// The source must outlive its use; nullptr removes it.
void UseIconRegistries(const IIconRegistries* source);
const IIconRegistries* CurrentIconRegistries();

}  // namespace Quor::UI
