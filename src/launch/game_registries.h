#pragma once
// GameRegistries: the id-to-definition registries the launch builds from the
// authored list assets (GameController's list fields) joined with each
// downloaded catalogue, in the order the inventory and the screens rely on.

#include <memory>

namespace Quor::GameApi::DataObjects {
class GameData;
}
namespace Quor::Registries {
class PlayerWeaponRegistry;
class EquipmentRegistry;
class EnemyRegistry;
class CurrencyRegistry;
class ChapterRegistry;
class LauncherRegistry;
class EnergyRegistry;
class UltimateRegistry;
class PlayerWeaponListAsset;
class EquipmentListAsset;
class EnemyListAsset;
class CurrencyListAsset;
class ChapterListAsset;
class LauncherListAsset;
class EnergyListAsset;
class UltimateListAsset;
}  // namespace Quor::Registries

namespace Quor {

struct InventoryServices;

// The authored list assets the launch-built registries come from; any may be unset.
struct GameListAssets {
    std::shared_ptr<const Registries::PlayerWeaponListAsset> weaponListAsset;
    std::shared_ptr<const Registries::EquipmentListAsset> equipmentListAsset;
    std::shared_ptr<const Registries::EnemyListAsset> enemyListAsset;
    std::shared_ptr<const Registries::CurrencyListAsset> currencyListAsset;
    std::shared_ptr<const Registries::ChapterListAsset> chapterListAsset;
    std::shared_ptr<const Registries::LauncherListAsset> launcherListAsset;
    std::shared_ptr<const Registries::EnergyListAsset> energyListAsset;
    std::shared_ptr<const Registries::UltimateListAsset> ultimateListAsset;
};

class GameRegistries {
public:
    // Builds every registry from its list asset and the catalogue, in the
    // order weapons, equipment, enemies, currencies, chapters, launchers,
    // energies, ultimates. An unset list asset is logged with its field's
    // name and leaves its registry empty.
    GameRegistries(const GameListAssets& lists, const GameApi::DataObjects::GameData& gameData);
    ~GameRegistries();
    GameRegistries(const GameRegistries&) = delete;
    GameRegistries& operator=(const GameRegistries&) = delete;

    const Registries::PlayerWeaponRegistry& Weapons() const { return *weapons; }
    const Registries::EquipmentRegistry& Equipment() const { return *equipment; }
    const Registries::EnemyRegistry& Enemies() const { return *enemies; }
    const Registries::CurrencyRegistry& Currencies() const { return *currencies; }
    const Registries::ChapterRegistry& Chapters() const { return *chapters; }
    const Registries::LauncherRegistry& Launchers() const { return *launchers; }
    const Registries::EnergyRegistry& Energies() const { return *energies; }
    const Registries::UltimateRegistry& Ultimates() const { return *ultimates; }

    // Fills the registry members of the inventory's services.
    void FillInventoryServices(InventoryServices& services) const;

private:
    std::unique_ptr<Registries::PlayerWeaponRegistry> weapons;
    std::unique_ptr<Registries::EquipmentRegistry> equipment;
    std::unique_ptr<Registries::EnemyRegistry> enemies;
    std::unique_ptr<Registries::CurrencyRegistry> currencies;
    std::unique_ptr<Registries::ChapterRegistry> chapters;
    std::unique_ptr<Registries::LauncherRegistry> launchers;
    std::unique_ptr<Registries::EnergyRegistry> energies;
    std::unique_ptr<Registries::UltimateRegistry> ultimates;
};

}  // namespace Quor
