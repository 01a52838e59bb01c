#pragma once
// The client's copy of what the player owns: currency amounts, gear items by
// uid, equip slots and energies. Built from the catalogue at every launch and
// filled from the player record; changed by code that applies server answers.
// ResourcesUpdated and OnInventoryChanged are held to the end of the frame
// (once each per frame, raised by FlushPendingEvents); the other events are
// raised at once.

#include "server/data/catalogue_settings.h"
#include "server/data/gear_upgrades.h"
#include "server/data/resource_models.h"
#include "server/data/resources.h"
#include "engine/event/multicast_event.h"
#include "server/equipment/i_gear_inventory.h"
#include "server/equipment/ordered_map.h"
#include "server/inventory/gear_event_data.h"
#include "server/inventory/gear_tables.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quor::GameApi::DataObjects {
class GameData;
namespace Inventories {
struct InventoryModel;
}
}  // namespace Quor::GameApi::DataObjects

namespace Quor::GameApi {
class IRequestHandler;
namespace Methods {
class GearApi;
}
}  // namespace Quor::GameApi

namespace Quor::Registries {
class PlayerWeaponRegistry;
class EquipmentRegistry;
class LauncherRegistry;
class UltimateRegistry;
class CurrencyRegistry;
class EnergyRegistry;
class ChapterRegistry;
}  // namespace Quor::Registries

namespace Quor::Weapons {
class PlayerWeaponItem;
namespace Launchers {
class LauncherItem;
}
namespace Ultimates {
class UltimateItem;
}
}  // namespace Quor::Weapons

namespace Quor::Equipment {
class EquipmentItem;
}

namespace Quor {

class BrakkAttributes;

enum class UpgradeableButtonState : int { Upgradeable = 1, Upsellable = 2, NotUpgradeable = 3 };

// What the inventory reads while it is built and filled; registries must be
// built first. Any of them may be absent (its records are then refused).
struct InventoryServices {
    const Registries::PlayerWeaponRegistry* weapons = nullptr;
    const Registries::EquipmentRegistry* equipment = nullptr;
    const Registries::LauncherRegistry* launchers = nullptr;
    const Registries::UltimateRegistry* ultimates = nullptr;
    const Registries::CurrencyRegistry* currencies = nullptr;
    const Registries::EnergyRegistry* energies = nullptr;
    const Registries::ChapterRegistry* chapters = nullptr;
    BrakkAttributes* attributes = nullptr;
    // Sends the equip to the server after a local equip (slot id, item uid).
    std::function<void(Equipment::GearSlotType, std::int64_t)> sendEquip;
    // Saves the local settings after a local equip.
    std::function<void()> saveLocalSettings;
    // The queue the upgrade, fusion and dismantle requests go through.
    GameApi::IRequestHandler* requests = nullptr;
    // Telemetry and the attribution service live above; each hook may be absent.
    std::function<void(const Inventories::GearUpgradeEventData&)> gearUpgradeTelemetry;
    std::function<void(const Inventories::GearFusionEventData&)> gearFusionTelemetry;
    // (fusion sequence id, output tag or "" when not owned, output tier)
    std::function<void(std::int64_t, const std::string&, int)> gearFusedAttribution;
};

class Inventory final : public Equipment::IGearInventory {
public:
    using GearPtr = std::shared_ptr<Equipment::IEquippable>;

    class Slot {
    public:
        Slot(Inventory& inventory, GameApi::DataObjects::Inventories::InventorySlot definition)
            : inventory(&inventory), definition(definition) {}
        Equipment::GearSlotType Id() const { return static_cast<Equipment::GearSlotType>(definition.id); }
        Equipment::GearType GearType() const { return static_cast<Equipment::GearType>(definition.type); }
        std::int64_t ItemUid() const { return itemUid; }
        // None when empty; resolves and caches the item by uid on first read.
        GearPtr Gear() const;
        void SetGear(std::int64_t uid);
        void SetGear(const GearPtr& item);
        void RemoveGear();

    private:
        Inventory* inventory;
        GameApi::DataObjects::Inventories::InventorySlot definition;
        std::int64_t itemUid = 0;
        mutable GearPtr gear;
    };

    static constexpr const char* GoldTag = "gold";
    static constexpr const char* GemTag = "gems";

    Engine::MulticastEvent<> OnInventoryChanged;
    Engine::MulticastEvent<> EquippedEquipmentChanged;
    Engine::MulticastEvent<std::int64_t> GearUpgraded;
    Engine::MulticastEvent<const std::vector<std::shared_ptr<Equipment::IFusible>>&, std::int64_t> GearFused;
    Engine::MulticastEvent<std::int64_t> GearDismantled;
    Engine::MulticastEvent<> ResourcesUpdated;
    Engine::MulticastEvent<> FusibleUpdated;

    Inventory(const GameApi::DataObjects::GameData& gameData, InventoryServices services);
    ~Inventory() override;
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // Fills from the player record (may append the start-chapter energy to it).
    void PopulateUserData(GameApi::DataObjects::Inventories::InventoryModel& model);

    // The end-of-frame step: raises each held-back event once when scheduled.
    void FlushPendingEvents();
    // Hooks FlushPendingEvents into the engine's end of frame until destroyed.
    void AttachToFrameLoop();

    void AddResource(const GameApi::DataObjects::ResourceModelPtr& resource);
    template <class Range>
    void AddResources(const Range& resources) {
        for (const auto& resource : resources) AddResource(resource);
    }
    void ConsumeResource(const GameApi::DataObjects::ResourceModel& resource);
    template <class Range>
    void ConsumeResources(const Range& resources) {
        for (const auto& resource : resources) {
            if (resource) ConsumeResource(*resource);
        }
    }
    void AddGear(const GearPtr& item);
    void RemoveGear(std::int64_t uid);

    int GoldRid() const;
    int GemRid() const { return gemRid; }
    std::int64_t GetResourceCount(int id) const;
    bool CurrencyCheck(int resourceId, std::int64_t amount) const;
    bool CurrencyCheck(const GameApi::DataObjects::CurrencyResourceModel& cost) const;
    bool CurrencyCheck(const GameApi::DataObjects::ResourceModel& resource, std::int64_t amount) const;
    bool CurrencyCheck(const std::vector<std::shared_ptr<GameApi::DataObjects::CurrencyResourceModel>>& costs) const;
    bool GoldCheck(std::int64_t amount) const { return CurrencyCheck(GoldRid(), amount); }
    bool GemCheck(std::int64_t amount) const { return CurrencyCheck(gemRid, amount); }
    bool EnergyCheck(int resourceId, int amount) const;

    GearPtr GetGear(std::int64_t uid) const;
    std::shared_ptr<Equipment::IUpgradeable> GetUpgradeable(std::int64_t uid) const;
    std::shared_ptr<Equipment::IFusible> GetFusible(std::int64_t uid) const;
    template <class T>
    std::shared_ptr<T> GetGear(std::int64_t uid) const {
        return std::dynamic_pointer_cast<T>(GetGear(uid));
    }
    std::vector<std::shared_ptr<Weapons::PlayerWeaponItem>> GetAllWeapons() const { return weaponItems.Values(); }
    std::vector<std::shared_ptr<Equipment::EquipmentItem>> GetAllEquipment() const { return equipmentItems.Values(); }
    std::vector<std::shared_ptr<Weapons::Launchers::LauncherItem>> GetAllLaunchers() const { return launcherItems.Values(); }
    std::vector<std::shared_ptr<Weapons::Ultimates::UltimateItem>> GetAllUltimates() const { return ultimateItems.Values(); }
    std::vector<GearPtr> GetAllGear() const;
    std::vector<const Slot*> GetSlots() const;
    std::vector<GearPtr> GetEquippedGear() const override;
    std::vector<std::shared_ptr<Weapons::PlayerWeaponItem>> EquippedWeapons() const;
    GearPtr GetEquippedGear(Equipment::GearSlotType slotType) const override;
    bool IsGearEquipped(std::int64_t uid) const;
    bool IsGearEquipped(std::int64_t uid, Equipment::GearSlotType& slotType) const override;

    // Puts the item into the slot locally, then tells the server (no roll-back).
    void Equip(Equipment::GearSlotType slotType, const GearPtr& gear);
    void Equip(Equipment::GearSlotType slotType, std::int64_t uid) { Equip(slotType, GetGear(uid)); }
    // Each pair in order.
    void Equip(const std::vector<std::pair<Equipment::GearSlotType, std::int64_t>>& items);

    // Server operations: nothing changes until the answer, which is applied
    // with the catalogue's figures; a refusal reaches the default handler.
    void UpgradeGear(const Equipment::IUpgradeable& item);
    void UpgradeGear(std::int64_t gearId);
    void FuseGear(const std::vector<std::int64_t>& fusibleIds);
    void DismantleGear(std::int64_t gearId);

    // Energy (the start-chapter energy's cap and period apply to every id).
    int GetUncappedEnergyGainedFromRegenEpoch(const GameApi::DataObjects::EnergyResourceModel& held,
                                              const GameApi::DataObjects::Resources::EnergyResource& rules) const;
    int CapEnergyGained(const GameApi::DataObjects::EnergyResourceModel& held,
                        const GameApi::DataObjects::Resources::EnergyResource& rules, int energyGained) const;
    int GetEnergyGainedFromRegenEpoch(const GameApi::DataObjects::EnergyResourceModel& held,
                                      const GameApi::DataObjects::Resources::EnergyResource& rules) const;
    void UpdateCurrentEnergyFromRegenEpoch(GameApi::DataObjects::EnergyResourceModel& held,
                                           const GameApi::DataObjects::Resources::EnergyResource& rules) const;
    std::chrono::seconds GetTimeToNextEnergyRegen() const;

    // Gear tables.
    bool IsMaxTier(int tier) const { return Inventories::GearTables::IsMaxTier(upgradeData, tier); }
    bool IsMaxTier(const Equipment::IFusible& item) const;
    int GetItemMaxLevel(int tier) const { return Inventories::GearTables::GetItemMaxLevel(upgradeData, tier); }
    int GetItemMaxLevel(const Equipment::IUpgradeable& item) const;
    bool IsItemMaxLevelForTier(const Equipment::IUpgradeable& item) const;
    int GetUpgradeLevelGoldCost(const Equipment::IUpgradeable& item) const;
    int GetUpgradeLevelTokenCost(const Equipment::IUpgradeable& item) const;
    float GetTierStatBonus(int tier) const override { return Inventories::GearTables::GetTierStatBonus(upgradeData, tier); }
    bool UpgradeCheck(const Equipment::IUpgradeable& item) const override;
    UpgradeableButtonState UpgradeUpsellCheck(const Equipment::IUpgradeable& item) const;
    bool FusionCheck(int rid, int tier) const;
    bool FusionCheck(const Equipment::IFusible& item) const override;
    std::vector<std::shared_ptr<GameApi::DataObjects::CurrencyResourceModel>> GetDismantleRefundAmount(
        const Equipment::IUpgradeable& gear) const;

    // Fusion index upkeep.
    void AddFusible(const Equipment::IFusible& item);
    void RemoveFusible(const Equipment::IFusible& item);
    // The uids held for (rid, tier), in entry order; none when no list exists.
    const std::vector<std::int64_t>* FusionList(int rid, int tier) const;

    const GameApi::DataObjects::GearUpgrades& UpgradeData() const { return upgradeData; }
    const GameApi::DataObjects::Resources::EnergyResource* StartChapterEnergy() const {
        return startChapterEnergy ? &*startChapterEnergy : nullptr;
    }

    // The answers' effects, applied by the operations' callbacks.
    void ApplyUpgrade(std::int64_t gearId, std::int64_t sequenceId);
    void ApplyFusion(const std::vector<std::int64_t>& fusibleIds,
                     const std::shared_ptr<GameApi::DataObjects::GearResourceModel>& output,
                     const std::vector<std::shared_ptr<GameApi::DataObjects::CurrencyResourceModel>>& refund,
                     std::int64_t sequenceId);
    void ApplyDismantle(std::int64_t gearId);

private:
    void ScheduleResourcesUpdated() { resourcesUpdatePending = true; }
    void ScheduleInventoryChanged() { inventoryUpdatePending = true; }
    void AddCurrency(const GameApi::DataObjects::CurrencyResourceModel& currency);
    void AddEnergy(const std::shared_ptr<GameApi::DataObjects::EnergyResourceModel>& energy);
    void ConsumeEnergy(GameApi::DataObjects::EnergyResourceModel& held, int amount);
    void StoreGear(const GearPtr& item);
    void ApplySlotRecords(const GameApi::DataObjects::Inventories::InventoryModel& model);
    Slot* FindSlot(Equipment::GearSlotType slotType);
    GameApi::DataObjects::Resources::EnergyResource EnergyRules() const;

    InventoryServices services;
    int goldRid = 0;
    int gemRid = 3;
    OrderedMap<int, std::int64_t> currencies;
    OrderedMap<std::int64_t, std::shared_ptr<Weapons::PlayerWeaponItem>> weaponItems;
    OrderedMap<std::int64_t, std::shared_ptr<Equipment::EquipmentItem>> equipmentItems;
    OrderedMap<std::int64_t, std::shared_ptr<Weapons::Launchers::LauncherItem>> launcherItems;
    OrderedMap<std::int64_t, std::shared_ptr<Weapons::Ultimates::UltimateItem>> ultimateItems;
    std::map<std::pair<int, int>, std::vector<std::int64_t>> fusionDictionary;
    OrderedMap<int, std::shared_ptr<GameApi::DataObjects::EnergyResourceModel>> energies;
    bool resourcesUpdatePending = false;
    bool inventoryUpdatePending = false;
    GameApi::DataObjects::GearUpgrades upgradeData;
    OrderedMap<int, std::unique_ptr<Slot>> slots;
    std::optional<GameApi::DataObjects::Resources::EnergyResource> startChapterEnergy;
    std::optional<std::uint64_t> frameHookId;
    // Answers that arrive after this inventory is gone find it expired.
    std::shared_ptr<Inventory*> self = std::make_shared<Inventory*>(this);
};

}  // namespace Quor
