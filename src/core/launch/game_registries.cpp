/*
 * Builds eight registries, each from an authored list asset and the downloaded catalogue, and
 * lends seven of them to the inventory as raw pointers. A list name is resolved to a file and
 * loaded; when the file is missing, the registry is still built, from a default-constructed asset.
 * The registries stay owned by this object, so a holder of the lent pointers must go before it
 * does, which is why ProcessGameData resets the inventory before replacing the registries.
 */
#include "core/launch/game_registries.h"

#include "engine/content/content_root.h"
#include "engine/log/log.h"
#include "server/equipment/equipment_list_asset.h"
#include "server/inventory/inventory.h"
#include "server/registries/chapter_registry.h"
#include "server/registries/currency_registry.h"
#include "server/registries/display_list_assets.h"
#include "server/registries/enemy_registry.h"
#include "server/registries/energy_registry.h"
#include "server/registries/entity_list_assets.h"
#include "server/registries/equipment_registry.h"
#include "server/registries/gear_list_assets.h"
#include "server/registries/launcher_registry.h"
#include "server/registries/player_weapon_registry.h"
#include "server/registries/ultimate_registry.h"

namespace Quor {
namespace {

// The authored list's file; an empty name (logged) when the content has none.
std::string ListFile(const char* name) {
    const std::string contentPath = std::string("lists/") + name;
    auto file = Engine::Content::ResolvePath(contentPath);
    std::error_code error;
    // This overload reports through the error code instead of throwing; a query that fails returns
    // false, so the file then counts as missing.
    if (!file || !std::filesystem::exists(*file, error)) {
        Engine::Log::Error("Missing list asset {0}", contentPath);
        return {};
    }
    return file->string();
}

template <class Asset>
Asset LoadList(const char* name) {
    const std::string file = ListFile(name);
    return file.empty() ? Asset{} : Asset::LoadFromFile(file);
}

}  // namespace

GameRegistries::GameRegistries(const GameApi::DataObjects::GameData& gameData) {
    using namespace Registries;
    weapons = std::make_unique<PlayerWeaponRegistry>(LoadList<PlayerWeaponListAsset>("weapons"), gameData);
    equipment = std::make_unique<EquipmentRegistry>(LoadList<EquipmentListAsset>("equipment"), gameData);
    enemies = std::make_unique<EnemyRegistry>(LoadList<EnemyListAsset>("enemies"), gameData);
    currencies = std::make_unique<CurrencyRegistry>(LoadList<CurrencyListAsset>("currencies"), gameData);
    chapters = std::make_unique<ChapterRegistry>(LoadList<ChapterListAsset>("chapters"), gameData);
    launchers = std::make_unique<LauncherRegistry>(LoadList<LauncherListAsset>("launchers"), gameData);
    energies = std::make_unique<EnergyRegistry>(LoadList<EnergyListAsset>("energies"), gameData);
    ultimates = std::make_unique<UltimateRegistry>(LoadList<UltimateListAsset>("ultimates"), gameData);
}

// Defined here, where the registry headers are included, because unique_ptr needs complete types
// to delete them.
GameRegistries::~GameRegistries() = default;

// Fills in the registry pointers only; the enemy registry is not handed over, and the caller sets
// the remaining services itself.
void GameRegistries::FillInventoryServices(InventoryServices& services) const {
    services.weapons = weapons.get();
    services.equipment = equipment.get();
    services.launchers = launchers.get();
    services.ultimates = ultimates.get();
    services.currencies = currencies.get();
    services.energies = energies.get();
    services.chapters = chapters.get();
}

}  // namespace Quor
