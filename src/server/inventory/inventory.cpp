/*
 * Holds the player's currencies, energies, gear and equip slots, and applies additions, spends and
 * equips to them. The constructor lays out zero amounts and empty slots from the catalogue;
 * PopulateUserData then adds the holdings first and the slot records last, because those records
 * name items by uid. AddResource sorts a model by its type, and gear ends in StoreGear, which also
 * indexes fusible items. Additions and spends only set flags that FlushPendingEvents turns into
 * events, while Equip raises its event at once.
 */
#include "server/inventory/inventory.h"

#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "server/attributes/brakk_attributes.h"
#include "server/data/game_data.h"
#include "server/data/user_data.h"
#include "server/data/utc_clock.h"
#include "server/equipment/equipment_item.h"
#include "server/gear/launcher_item.h"
#include "server/gear/player_weapon_item.h"
#include "server/gear/ultimate_item.h"
#include "server/registries/chapter_registry.h"
#include "server/registries/currency_registry.h"
#include "server/registries/energy_registry.h"
#include "server/registries/equipment_registry.h"
#include "server/registries/launcher_registry.h"
#include "server/registries/player_weapon_registry.h"
#include "server/registries/ultimate_registry.h"

#include <algorithm>

namespace Quor {

namespace DataObjects = GameApi::DataObjects;
using Equipment::GearSlotType;
using Weapons::PlayerWeaponItem;
using Weapons::Launchers::LauncherItem;
using Weapons::Ultimates::UltimateItem;

// ---- Slot -------------------------------------------------------------------

Inventory::GearPtr Inventory::Slot::Gear() const {
    // A uid of zero or less means an empty slot. Once found, the item is kept by the slot until
    // the slot itself is changed, so later reads skip the lookup.
    if (itemUid <= 0) return nullptr;
    if (!gear) gear = inventory->GetGear(itemUid);  // a miss is not cached
    return gear;
}

void Inventory::Slot::SetGear(std::int64_t uid) {
    // The cached item must go together with the old uid, or Gear() would go on returning it.
    gear.reset();
    itemUid = uid;
}

void Inventory::Slot::SetGear(const GearPtr& item) {
    // Fills the cache directly, so no lookup follows; a null item empties the slot.
    gear = item;
    itemUid = item ? item->Id() : 0;
}

void Inventory::Slot::RemoveGear() {
    gear.reset();
    itemUid = 0;
}

// ---- Construction and filling -------------------------------------------------

Inventory::Inventory(const DataObjects::GameData& gameData, InventoryServices services)
    : services(std::move(services)), upgradeData(gameData.GearUpgrades) {
    // Each currency gets an entry at 0 because ConsumeResource and CurrencyCheck refuse an id
    // without one. If a tag occurs twice, the later id wins.
    for (const auto& currency : gameData.Currencies) {
        currencies.Set(currency.id, 0);
        if (currency.tag == GoldTag) goldRid = currency.id;
        if (currency.tag == GemTag) gemRid = currency.id;
    }
    if (gameData.Inventory) {
        for (const auto& definition : gameData.Inventory->slots) {
            // The slot keeps a pointer back to this inventory for its lookups, so the inventory
            // must stay at its address; copying is deleted.
            slots.Set(definition.id, std::make_unique<Slot>(*this, definition));
        }
    } else {
        Engine::Log::Error("The catalogue has no inventory slots; nothing can be equipped");
    }
    // The parameter of the same name has been moved from and hides the member, so this-> is needed
    // here to reach the filled services.
    if (this->services.energies && this->services.chapters) {
        const auto* energy = this->services.energies->GetEnergy(this->services.chapters->StartChapterEnergyResourceId());
        if (energy) startChapterEnergy = *energy;
    }
    for (const auto& energy : gameData.Energies) {
        // Amount and stamp start at 0; PopulateUserData adds the record's amount and copies its
        // stamp over.
        energies.Set(energy.id, std::make_shared<DataObjects::EnergyResourceModel>(energy.id, 0, 0));
    }
}

Inventory::~Inventory() {
    // The hook captures this inventory's pointer, so it must be gone before the object is.
    if (frameHookId) Engine::Runtime::Get().RemoveSystem(*frameHookId);
    // The global pointer is cleared only while it still names this inventory; another one set in
    // the meantime stays in place.
    if (Equipment::CurrentGearInventory() == this) Equipment::SetCurrentGearInventory(nullptr);
}

void Inventory::AttachToFrameLoop() {
    // A second call does nothing, which keeps a single hook whose id the destructor can remove.
    if (frameHookId) return;
    frameHookId = Engine::Runtime::Get().AddSystem(Engine::FramePhase::EndOfFrame, [this] { FlushPendingEvents(); });
}

void Inventory::FlushPendingEvents() {
    // Each flag is cleared before its raise, so a listener's change waits for
    // the next end of frame.
    if (resourcesUpdatePending) {
        resourcesUpdatePending = false;
        ResourcesUpdated.Raise();
    }
    // Tested after the resources event, so gear added by a ResourcesUpdated listener is announced
    // in this same flush.
    if (inventoryUpdatePending) {
        inventoryUpdatePending = false;
        OnInventoryChanged.Raise();
    }
}

void Inventory::PopulateUserData(DataObjects::Inventories::InventoryModel& model) {
    // Currency amounts are added to what is held, not set, so filling the same inventory twice
    // would count them twice.
    AddResources(model.currencies);
    AddResources(model.weapons);
    AddResources(model.equipment);
    AddResources(model.launchers);
    AddResources(model.ultimates);

    // Energies: a player without the start-chapter energy starts full.
    if (startChapterEnergy) {
        int startId = startChapterEnergy->id;
        bool present = std::any_of(model.energies.begin(), model.energies.end(),
                                   [startId](const auto& energy) { return energy && energy->rid == startId; });
        if (!present) {
            // The new entry goes into the caller's model, so that the steps below treat it like an
            // energy from the record.
            model.energies.push_back(std::make_shared<DataObjects::EnergyResourceModel>(
                startId, startChapterEnergy->regenCap, DataObjects::UtcClock::NowTicks()));
        }
    }
    AddResources(model.energies);
    for (const auto& energy : model.energies) {
        if (!energy) continue;
        // AddEnergy leaves the stamp of an existing entry alone, and the constructor has already
        // made those entries, so the record's stamp has to be copied here.
        if (auto* held = energies.Find(energy->rid)) (*held)->regenEpoch = energy->regenEpoch;
    }

    ApplySlotRecords(model);
}

void Inventory::ApplySlotRecords(const DataObjects::Inventories::InventoryModel& model) {
    for (const auto& record : model.slots) {
        Slot* slot = FindSlot(static_cast<GearSlotType>(record.id));
        if (!slot) {
            Engine::Log::Warning("Item {0} equipped to undefined slot id {1}", record.itemUid, record.id);
            continue;
        }
        if (auto item = GetGear(record.itemUid)) {
            // The item's stats are added here because SetGear touches only the slot. Unlike Equip,
            // this path neither saves nor sends anything.
            if (services.attributes) services.attributes->AddEquipmentStats(*item);
            slot->SetGear(record.itemUid);
            continue;
        }
        Engine::Log::Warning("Missing item {0} in slot {1}", record.itemUid, record.id);
        // Only a primary weapon slot gets a substitute: the first held weapon of that gear type,
        // in entry order. It goes through Equip, so its stats, the save and the message to the
        // server are handled there. Other slots with a missing item stay empty.
        if (slot->GearType() != Equipment::GearType::PrimaryWeapon) continue;
        for (const auto& [uid, weapon] : weaponItems.Entries()) {
            if (weapon->GearType() == Equipment::GearType::PrimaryWeapon) {
                Equip(slot->Id(), weapon);
                break;
            }
        }
    }
}

// ---- Changing holdings ------------------------------------------------------

void Inventory::AddResource(const DataObjects::ResourceModelPtr& resource) {
    if (!resource) {
        // An entry the catalogue could not type (an unknown resource id).
        Engine::Log::Warning("Skipped a resource entry of an id the catalogue does not define");
        return;
    }
    // The casts are tried in order and the first match decides. Currencies and energies change an
    // amount, while the gear kinds first need a definition from their registry.
    if (auto currency = std::dynamic_pointer_cast<DataObjects::CurrencyResourceModel>(resource)) {
        AddCurrency(*currency);
    } else if (auto energy = std::dynamic_pointer_cast<DataObjects::EnergyResourceModel>(resource)) {
        AddEnergy(energy);
    } else if (auto weapon = std::dynamic_pointer_cast<DataObjects::WeaponResourceModel>(resource)) {
        // An absent registry counts as an absent definition: the entry is logged and dropped, and
        // the entries after it are still handled.
        auto definition = services.weapons ? services.weapons->GetWeapon(weapon->rid) : nullptr;
        if (!definition) return Engine::Log::Error("Weapon entry not found for rid {0}", weapon->rid);
        StoreGear(std::make_shared<PlayerWeaponItem>(definition, weapon));
    } else if (auto armour = std::dynamic_pointer_cast<DataObjects::EquipmentResourceModel>(resource)) {
        auto definition = services.equipment ? services.equipment->GetEquipment(armour->rid) : nullptr;
        if (!definition) return Engine::Log::Error("Equipment entry not found for rid {0}", armour->rid);
        StoreGear(std::make_shared<Equipment::EquipmentItem>(definition, armour));
    } else if (auto launcher = std::dynamic_pointer_cast<DataObjects::LauncherResourceModel>(resource)) {
        auto definition = services.launchers ? services.launchers->GetLauncher(launcher->rid) : nullptr;
        if (!definition) return Engine::Log::Error("Launcher entry not found for rid {0}", launcher->rid);
        StoreGear(std::make_shared<LauncherItem>(definition, launcher));
    } else if (auto ultimate = std::dynamic_pointer_cast<DataObjects::UltimateResourceModel>(resource)) {
        auto definition = services.ultimates ? services.ultimates->GetUltimate(ultimate->rid) : nullptr;
        if (!definition) return Engine::Log::Error("Ultimate entry not found for rid {0}", ultimate->rid);
        StoreGear(std::make_shared<UltimateItem>(definition, ultimate));
    } else {
        Engine::Log::Error("Unsupported resource: {0}", resource->rid);
    }
}

void Inventory::AddCurrency(const DataObjects::CurrencyResourceModel& currency) {
    // The id must be known to the registry, even if the constructor has already made an entry for
    // it.
    if (!services.currencies || !services.currencies->GetCurrencyDisplayData(currency.rid)) {
        Engine::Log::Error("Currency entry not found for rid {0}", currency.rid);
        return;
    }
    const auto* held = currencies.Find(currency.rid);
    // An id without an entry counts as 0 before the addition; 50 held and 20 added give 70.
    currencies.Set(currency.rid, (held ? *held : 0) + currency.amount);
    ScheduleResourcesUpdated();
}

void Inventory::AddEnergy(const std::shared_ptr<DataObjects::EnergyResourceModel>& energy) {
    if (!services.energies || !services.energies->GetCurrencyDisplayData(energy->rid)) {
        Engine::Log::Error("Energy entry not found for rid {0}", energy->rid);
        return;
    }
    // Regenerated points are not folded in here; GetResourceCount still adds them on reading while
    // the amount stays below the cap. Without an entry, the passed model itself is stored and is
    // then shared with the caller.
    if (auto* held = energies.Find(energy->rid)) (*held)->amount += energy->amount;  // the stamp stays
    else energies.Set(energy->rid, energy);
    ScheduleResourcesUpdated();
}

void Inventory::ConsumeResource(const DataObjects::ResourceModel& resource) {
    // Only currencies and energies can be spent. An id without an entry, or another kind of
    // resource, falls through to the error at the end and changes nothing.
    if (const auto* currency = dynamic_cast<const DataObjects::CurrencyResourceModel*>(&resource)) {
        if (auto* held = currencies.Find(currency->rid)) {
            *held -= currency->amount;  // no floor: debts show as negative amounts
            ScheduleResourcesUpdated();
            return;
        }
    } else if (const auto* energy = dynamic_cast<const DataObjects::EnergyResourceModel*>(&resource)) {
        if (auto* held = energies.Find(energy->rid)) {
            ConsumeEnergy(**held, energy->amount);
            ScheduleResourcesUpdated();
            return;
        }
    }
    Engine::Log::Error("Unsupported resource: {0}", resource.rid);
}

void Inventory::ConsumeEnergy(DataObjects::EnergyResourceModel& held, int amount) {
    auto rules = EnergyRules();
    // The update from the stamp must come before the amount is read, so that the spend and the cap
    // test below work on the current figure.
    UpdateCurrentEnergyFromRegenEpoch(held, rules);
    int before = held.amount;
    // Unlike a currency, an energy stops at 0: spending 30 of 20 leaves 0, not -10.
    int after = std::max(before - amount, 0);
    // Regeneration starts counting when the amount drops below the cap.
    if (before >= rules.regenCap && after < rules.regenCap) held.regenEpoch = DataObjects::UtcClock::NowTicks();
    held.amount = after;
}

void Inventory::AddGear(const GearPtr& item) {
    if (!item) return;
    // StoreGear drops an item of another kind silently, so this test is what gets it logged.
    if (std::dynamic_pointer_cast<PlayerWeaponItem>(item) || std::dynamic_pointer_cast<Equipment::EquipmentItem>(item) ||
        std::dynamic_pointer_cast<LauncherItem>(item) || std::dynamic_pointer_cast<UltimateItem>(item)) {
        StoreGear(item);
        return;
    }
    Engine::Log::Error("Unhandled gear type {0} ID:{1}", item->Name(), item->Id());
}

void Inventory::StoreGear(const GearPtr& item) {
    // Each item goes into the list of its own class, keyed by uid. The typed getters and the
    // search in GetGear rely on this split.
    if (auto weapon = std::dynamic_pointer_cast<PlayerWeaponItem>(item)) weaponItems.Set(weapon->Id(), weapon);
    else if (auto armour = std::dynamic_pointer_cast<Equipment::EquipmentItem>(item)) equipmentItems.Set(armour->Id(), armour);
    else if (auto launcher = std::dynamic_pointer_cast<LauncherItem>(item)) launcherItems.Set(launcher->Id(), launcher);
    else if (auto ultimate = std::dynamic_pointer_cast<UltimateItem>(item)) ultimateItems.Set(ultimate->Id(), ultimate);
    else return;
    // Fusible items also enter the index by rid and tier; RemoveGear takes them out again, so the
    // two must stay paired.
    if (auto fusible = std::dynamic_pointer_cast<Equipment::IFusible>(item)) AddFusible(*fusible);
    ScheduleInventoryChanged();
}

void Inventory::RemoveGear(std::int64_t uid) {
    auto item = GetGear(uid);
    if (!item) return;
    // Callers are expected to have emptied the slot first. This only logs: the removal goes on,
    // and the slot and the attribute stats are not touched.
    if (IsGearEquipped(uid)) Engine::Log::Error("Attempting to remove equipped item from player inventory");
    if (auto fusible = std::dynamic_pointer_cast<Equipment::IFusible>(item)) RemoveFusible(*fusible);
    // Stops at the first list that held the uid. No OnInventoryChanged is scheduled here, unlike
    // in StoreGear.
    if (!weaponItems.Erase(uid) && !equipmentItems.Erase(uid) && !launcherItems.Erase(uid)) ultimateItems.Erase(uid);
}

// ---- Queries ----------------------------------------------------------------

int Inventory::GoldRid() const {
    if (goldRid == 0) Engine::Log::Error("No gold resource defined");
    return goldRid;
}

std::int64_t Inventory::GetResourceCount(int id) const {
    // Currencies are searched first, so an id present in both lists is read as a currency.
    if (const auto* amount = currencies.Find(id)) return *amount;
    if (const auto* energy = energies.Find(id)) {
        auto rules = EnergyRules();
        // At or above the cap the stored amount stands, even when it exceeds the cap. Below it,
        // regenerated points are added to the result only; the held model and its stamp stay as
        // they are.
        if ((*energy)->amount >= rules.regenCap) return (*energy)->amount;
        return (*energy)->amount + GetEnergyGainedFromRegenEpoch(**energy, rules);
    }
    Engine::Log::Warning("No resource found for id {0}", id);
    return 0;
}

bool Inventory::CurrencyCheck(int resourceId, std::int64_t amount) const {
    const auto* held = currencies.Find(resourceId);
    // An id without an entry fails even for an amount of 0, and so does a currency in debt: -5 is
    // less than 0.
    return held && *held >= amount;
}

bool Inventory::CurrencyCheck(const DataObjects::CurrencyResourceModel& cost) const {
    return CurrencyCheck(cost.rid, cost.amount);
}

bool Inventory::CurrencyCheck(const DataObjects::ResourceModel& resource, std::int64_t amount) const {
    return CurrencyCheck(resource.rid, amount);
}

bool Inventory::CurrencyCheck(const std::vector<std::shared_ptr<DataObjects::CurrencyResourceModel>>& costs) const {
    // Each cost is compared with the full held amount on its own, so a list should name a currency
    // once. Null entries pass, and an empty list is affordable.
    return std::all_of(costs.begin(), costs.end(), [this](const auto& cost) { return !cost || CurrencyCheck(*cost); });
}

bool Inventory::EnergyCheck(int resourceId, int amount) const {
    // The Contains test keeps out currency ids, which GetResourceCount would answer too, and
    // avoids its warning for unknown ids. Points regenerated so far count towards the amount.
    return energies.Contains(resourceId) && GetResourceCount(resourceId) >= amount;
}

Inventory::GearPtr Inventory::GetGear(std::int64_t uid) const {
    // Uids are looked up across all four lists, so they must be unique among the gear kinds; on a
    // clash the weapon would be found first.
    if (const auto* weapon = weaponItems.Find(uid)) return *weapon;
    if (const auto* armour = equipmentItems.Find(uid)) return *armour;
    if (const auto* launcher = launcherItems.Find(uid)) return *launcher;
    if (const auto* ultimate = ultimateItems.Find(uid)) return *ultimate;
    return nullptr;
}

std::shared_ptr<Equipment::IUpgradeable> Inventory::GetUpgradeable(std::int64_t uid) const {
    // Null both when the uid is not held and when the item cannot be upgraded, since casting a
    // null pointer gives null.
    return std::dynamic_pointer_cast<Equipment::IUpgradeable>(GetGear(uid));
}

std::shared_ptr<Equipment::IFusible> Inventory::GetFusible(std::int64_t uid) const {
    return std::dynamic_pointer_cast<Equipment::IFusible>(GetGear(uid));
}

std::vector<Inventory::GearPtr> Inventory::GetAllGear() const {
    std::vector<GearPtr> all;
    for (const auto& entry : weaponItems.Entries()) all.push_back(entry.second);
    for (const auto& entry : equipmentItems.Entries()) all.push_back(entry.second);
    for (const auto& entry : launcherItems.Entries()) all.push_back(entry.second);
    for (const auto& entry : ultimateItems.Entries()) all.push_back(entry.second);
    return all;
}

std::vector<const Inventory::Slot*> Inventory::GetSlots() const {
    std::vector<const Slot*> result;
    // The pointers stay owned by the inventory and must not be kept beyond its life.
    for (const auto& entry : slots.Entries()) result.push_back(entry.second.get());
    return result;
}

std::vector<Inventory::GearPtr> Inventory::GetEquippedGear() const {
    std::vector<GearPtr> equipped;
    for (const auto& entry : slots.Entries()) {
        // Leaves out empty slots as well as slots whose uid finds no item, so the result can be
        // shorter than the slot list.
        if (auto gear = entry.second->Gear()) equipped.push_back(std::move(gear));
    }
    return equipped;
}

std::vector<std::shared_ptr<PlayerWeaponItem>> Inventory::EquippedWeapons() const {
    std::vector<std::shared_ptr<PlayerWeaponItem>> weapons;
    for (const auto& gear : GetEquippedGear()) {
        if (auto weapon = std::dynamic_pointer_cast<PlayerWeaponItem>(gear)) weapons.push_back(std::move(weapon));
    }
    return weapons;
}

Inventory::GearPtr Inventory::GetEquippedGear(GearSlotType slotType) const {
    const auto* slot = slots.Find(static_cast<int>(slotType));
    // A slot the catalogue lacks and an empty slot both give null; callers cannot tell them apart.
    return slot ? (*slot)->Gear() : nullptr;
}

bool Inventory::IsGearEquipped(std::int64_t uid) const {
    GearSlotType ignored = GearSlotType::None;
    return IsGearEquipped(uid, ignored);
}

bool Inventory::IsGearEquipped(std::int64_t uid, GearSlotType& slotType) const {
    for (const auto& entry : slots.Entries()) {
        // Compares resolved items rather than stored uids, so a slot whose item cannot be found
        // does not count as holding it.
        auto gear = entry.second->Gear();
        if (gear && gear->Id() == uid) {
            slotType = entry.second->Id();
            return true;
        }
    }
    // The output is overwritten on a miss too, so a caller's earlier value does not survive.
    slotType = GearSlotType::None;
    return false;
}

Inventory::Slot* Inventory::FindSlot(GearSlotType slotType) {
    auto* slot = slots.Find(static_cast<int>(slotType));
    return slot ? slot->get() : nullptr;
}

// ---- Equipping ----------------------------------------------------------------

void Inventory::Equip(GearSlotType slotType, const GearPtr& gear) {
    if (!gear) return;
    auto fits = gear->GearSlotTypes();
    // The item itself lists the slot types it accepts; the slot's own gear type is not consulted.
    if (std::find(fits.begin(), fits.end(), slotType) == fits.end()) {
        Engine::Log::Error("Equipment: {0} and slot type: {1} do not match.", gear->Name(), static_cast<int>(slotType));
    } else {
        Slot* slot = FindSlot(slotType);
        if (!slot) return;  // a slot the catalogue lacks: nothing at all
        // The old item's stats must come off while the slot can still name it, before RemoveGear.
        // Putting the same item in again takes its stats off and adds them back, so they are not
        // counted twice.
        if (auto previous = slot->Gear(); previous && services.attributes) {
            services.attributes->RemoveEquipmentStats(*previous);
        }
        slot->RemoveGear();
        if (services.attributes) services.attributes->AddEquipmentStats(*gear);
        if (services.saveLocalSettings) services.saveLocalSettings();
        // Storing the item rather than its uid fills the slot's cache, so the next read needs no
        // lookup.
        slot->SetGear(gear);
    }
    // A fitting item is in its slot by now, so listeners that read the slots see the new state.
    // They run before the server message goes out.
    EquippedEquipmentChanged.Raise();
    if (services.sendEquip) services.sendEquip(slotType, gear->Id());
}

}  // namespace Quor
