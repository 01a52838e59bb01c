/*
 * Joins each authored list with the downloaded catalogue into a registry, and lends those
 * registries to the inventory's services as plain pointers. An unset list is replaced by an empty
 * one, so construction carries on and the remaining registries are still built. The object keeps
 * ownership throughout, so a pointer it hands out is good only while it lives.
 */
#include "launch/game_registries.h"

#include "engine/log/log.h"
#include "levels/level_sequence.h"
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

// The authored list, or an empty one (logged with the field's name) when unset.
template <class Asset>
const Asset& ListOrEmpty(const std::shared_ptr<const Asset>& list, const char* fieldName) {
    // One default-built object per asset type, static because the function returns a reference
    // that has to outlive the call.
    static const Asset empty;
    if (list) return *list;
    Engine::Log::Error("Missing list asset {0}", fieldName);
    return empty;
}

}  // namespace

GameRegistries::GameRegistries(const GameListAssets& lists, const GameApi::DataObjects::GameData& gameData) {
    using namespace Registries;
    weapons = std::make_unique<PlayerWeaponRegistry>(ListOrEmpty(lists.weaponListAsset, "weaponListAsset"), gameData);
    equipment =
        std::make_unique<EquipmentRegistry>(ListOrEmpty(lists.equipmentListAsset, "equipmentListAsset"), gameData);
    enemies = std::make_unique<EnemyRegistry>(ListOrEmpty(lists.enemyListAsset, "enemyListAsset"), gameData);
    currencies =
        std::make_unique<CurrencyRegistry>(ListOrEmpty(lists.currencyListAsset, "currencyListAsset"), gameData);
    chapters = std::make_unique<ChapterRegistry>(ListOrEmpty(lists.chapterListAsset, "chapterListAsset"), gameData);
    // The chapter list loads every room its sequences name; say how many each chapter has.
    for (const auto& chapter : chapters->AllChapters()) {
        // Null stands for a null chapter entry, a chapter without an asset, or a null answer from
        // LevelSequenceOf.
        const Levels::LevelSequence* sequence =
            chapter && chapter->asset ? Levels::LevelSequenceOf(chapter->asset->levelSequence) : nullptr;
        // A sequence can only be found through a non-null chapter, so the other branch reads
        // chapter->id unchecked.
        if (!sequence)
            Engine::Log::Warning("Chapter {0} has no level sequence", chapter ? chapter->id : 0);
        else
            Engine::Log::Info("Chapter {0}: {1} rooms loaded", chapter->id, sequence->AuthoredLevels().size());
    }
    launchers =
        std::make_unique<LauncherRegistry>(ListOrEmpty(lists.launcherListAsset, "launcherListAsset"), gameData);
    energies = std::make_unique<EnergyRegistry>(ListOrEmpty(lists.energyListAsset, "energyListAsset"), gameData);
    ultimates =
        std::make_unique<UltimateRegistry>(ListOrEmpty(lists.ultimateListAsset, "ultimateListAsset"), gameData);
}

// Defined here because the unique_ptr members need complete registry types to delete them, and the
// header only forward-declares those.
GameRegistries::~GameRegistries() = default;

// Sets seven of the eight registries: enemies are not passed on. Other fields of services stay as
// the caller left them.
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
