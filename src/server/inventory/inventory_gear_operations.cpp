// Inventory: upgrading, fusing and dismantling gear through the server, and
// equipping a list of items. Nothing changes before an answer arrives; the
// figures applied then come from the catalogue, not from the reply.

#include "engine/log/log.h"
#include "server/api/methods/gear_api.h"
#include "server/attributes/brakk_attributes.h"
#include "server/equipment/i_equippable.h"
#include "server/equipment/i_fusible.h"
#include "server/equipment/i_upgradeable.h"
#include "server/inventory/inventory.h"

#include <optional>

namespace Quor {

namespace DataObjects = GameApi::DataObjects;
namespace GearTables = Inventories::GearTables;
using Equipment::GearSlotType;
using GameApi::Methods::GearApi;

namespace {

// A refused operation changes nothing here and shows the default popup.
GameApi::ErrorHandlerResult PassToDefaultHandler(const GameApi::Request&, const GameApi::Response&) {
    return GameApi::ErrorHandlerResult::Unhandled;
}

}  // namespace

// Pairs are applied in list order through the single-item overload, so when a slot appears twice
// the later pair is applied last. An empty list does nothing.
void Inventory::Equip(const std::vector<std::pair<GearSlotType, std::int64_t>>& items) {
    for (const auto& [slotType, uid] : items) Equip(slotType, uid);
}

void Inventory::UpgradeGear(const Equipment::IUpgradeable& item) { UpgradeGear(item.Id()); }

// The id is sent without looking the gear up first, and no cost is checked here. The item is
// resolved again when the answer comes, because the inventory may have changed in between.
void Inventory::UpgradeGear(std::int64_t gearId) {
    if (!services.requests) return Engine::Log::Error("No request queue: the upgrade of {0} is not sent", gearId);
    // The callback holds a weak handle instead of this: an answer that comes after the handle has
    // expired fails the lock and is dropped, rather than reaching an inventory that is gone.
    std::weak_ptr<Inventory*> owner = self;
    GearApi::Upgrade(gearId)
        .SetCallback([owner, gearId](const GearApi::UpgradeResponse& reply) {
            if (auto inventory = owner.lock()) (*inventory)->ApplyUpgrade(gearId, reply.sequenceId);
        })
        .SetErrorHandler(PassToDefaultHandler)
        .Send(*services.requests);
}

void Inventory::FuseGear(const std::vector<std::int64_t>& fusibleIds) {
    if (!services.requests) return Engine::Log::Error("No request queue: the fusion is not sent");
    std::weak_ptr<Inventory*> owner = self;
    // The id list is copied into the callback because the caller's vector may no longer exist when
    // the answer comes, and ApplyFusion needs the same ids to know which items to consume.
    GearApi::Fuse(fusibleIds)
        .SetCallback([owner, fusibleIds](const GearApi::FuseResponse& reply) {
            if (auto inventory = owner.lock())
                (*inventory)->ApplyFusion(fusibleIds, reply.output, reply.refund, reply.sequenceId);
        })
        .SetErrorHandler(PassToDefaultHandler)
        .Send(*services.requests);
}

void Inventory::DismantleGear(std::int64_t gearId) {
    if (!services.requests) return Engine::Log::Error("No request queue: the dismantling of {0} is not sent", gearId);
    std::weak_ptr<Inventory*> owner = self;
    // Only the arrival of the answer matters here: its body is ignored, and ApplyDismantle works
    // the refund out from the item's own tier and level.
    GearApi::Dismantle(gearId)
        .SetCallback([owner, gearId](const GearApi::DismantleResponse&) {
            if (auto inventory = owner.lock()) (*inventory)->ApplyDismantle(gearId);
        })
        .SetErrorHandler(PassToDefaultHandler)
        .Send(*services.requests);
}

// Swaps the item's stats around the level change: old stats off, costs paid, level raised, new
// stats on. An id that is no longer owned skips all of this, yet still reaches GearUpgraded.
void Inventory::ApplyUpgrade(std::int64_t gearId, std::int64_t sequenceId) {
    const auto item = GetUpgradeable(gearId);
    const GearPtr equipped = item && IsGearEquipped(gearId) ? GetGear(gearId) : nullptr;
    // Must run before the level rises. Removing afterwards would take off the stats of the new
    // level, although those of the old level were added.
    if (equipped && services.attributes) services.attributes->RemoveEquipmentStats(*equipped);

    if (item) {
        // The row is chosen by the level being left, so it has to be read before the increment. An
        // item at level 4 pays the row for level 4, becomes level 5, and the telemetry event
        // carries level 5 with the costs of row 4.
        const auto* row = GearTables::UpgradeCostRow(upgradeData, item->Level());
        const int goldCost = row ? row->currency : 0;
        const int tokenCost = row ? row->tokens : 0;
        ConsumeResource(DataObjects::CurrencyResourceModel(GoldRid(), std::int64_t{goldCost}));
        ConsumeResource(DataObjects::CurrencyResourceModel(item->UpgradeTokenId(), std::int64_t{tokenCost}));
        item->Instance().level += 1;
        if (services.gearUpgradeTelemetry) {
            Inventories::GearUpgradeEventData event;
            event.GearId = gearId;
            event.GearUpgradeLevel = item->Level();
            event.SequenceId = sequenceId;
            event.CurrencyId = GoldRid();
            event.CurrencyCost = goldCost;
            event.GearTokenId = item->UpgradeTokenId();
            event.GearTokenCost = tokenCost;
            services.gearUpgradeTelemetry(event);
        }
    }
    GearUpgraded.Raise(gearId);
    if (equipped && services.attributes) services.attributes->AddEquipmentStats(*equipped);
}

// Consumes the inputs and lets one owned item become the result. With ids 11, 12, 13 and output
// uid 12, items 11 and 13 are removed and 12 takes over the level and tier from the reply; if 11
// was worn, 12 is equipped in its slot.
void Inventory::ApplyFusion(const std::vector<std::int64_t>& fusibleIds,
                            const std::shared_ptr<DataObjects::GearResourceModel>& output,
                            const std::vector<std::shared_ptr<DataObjects::CurrencyResourceModel>>& refund,
                            std::int64_t sequenceId) {
    // A reply without a readable output counts as one naming an item not owned.
    if (!output) Engine::Log::Error("The fusion reply names no output the catalogue knows; nothing is fused");
    const GearPtr outputGear = output ? GetGear(output->uid) : nullptr;
    const auto outputItem = std::dynamic_pointer_cast<Equipment::IUpgradeable>(outputGear);

    std::vector<std::shared_ptr<Equipment::IFusible>> inputs;
    std::optional<GearSlotType> refillSlot;
    bool outputWasEquipped = false;
    // Inputs are consumed only when the output is an owned item. Otherwise they all stay, while
    // the refund and the GearFused event below still go through.
    if (outputGear) {
        for (const std::int64_t uid : fusibleIds) {
            auto input = GetFusible(uid);
            if (!input) continue;
            // Holding the pointer keeps a consumed item alive after RemoveGear, so that telemetry
            // and GearFused listeners can still read it.
            inputs.push_back(input);
            GearSlotType slotType = GearSlotType::None;
            if (IsGearEquipped(uid, slotType)) {
                const GearPtr gear = GetGear(uid);
                // Stats come off while the gear still has the figures they were added with, before
                // UpdateInstance or RemoveGear touches it.
                if (services.attributes) services.attributes->RemoveEquipmentStats(*gear);
                if (uid == output->uid) {
                    outputWasEquipped = true;
                } else {
                    // The slot is emptied before the gear leaves the inventory, so it never refers
                    // to a removed item. If several consumed inputs were worn, the last one
                    // decides which slot is refilled.
                    if (Slot* slot = FindSlot(slotType)) slot->RemoveGear();
                    refillSlot = slotType;
                }
            }
            if (uid != output->uid) RemoveGear(uid);
        }
        if (outputItem) outputItem->UpdateInstance(*output);
        if (refillSlot) {
            Equip(*refillSlot, outputGear);
        } else if (outputWasEquipped) {
            // The output never left its slot, so Equip is not called. Its stats return with the
            // updated figures, and the change event has to be raised by hand.
            if (services.attributes) services.attributes->AddEquipmentStats(*outputGear);
            EquippedEquipmentChanged.Raise();
        }
    }

    if (output) {
        // The index moves the output up a tier; an item not owned is never entered.
        auto previous = fusionDictionary.find({output->rid, output->tier - 1});
        // A result of tier 3 leaves the tier 2 list and joins the tier 3 list, unless 3 is the
        // maximum tier, which is not indexed. Using find here avoids creating an empty list for a
        // key that was never entered.
        if (previous != fusionDictionary.end()) std::erase(previous->second, output->uid);
        if (outputGear && !IsMaxTier(output->tier)) fusionDictionary[{output->rid, output->tier}].push_back(output->uid);
    }
    for (const auto& currency : refund) AddResource(currency);

    if (output && services.gearFusionTelemetry) {
        Inventories::GearFusionEventData event;
        event.SequenceId = sequenceId;
        event.GearId = output->rid;
        event.ResultUpgradeLevel = output->level;
        event.ResultRarityId = output->tier;
        for (const auto& input : inputs) event.GearUpgradeLevels.push_back(input->Level());
        services.gearFusionTelemetry(event);
    }
    // Raised for every answer. The input list is empty when nothing was fused, and uid 0 stands
    // for a reply without a readable output.
    GearFused.Raise(inputs, output ? output->uid : 0);
    if (output && services.gearFusedAttribution)
        services.gearFusedAttribution(sequenceId, outputGear ? outputGear->Tag() : std::string(), output->tier);
}

// The refund is computed and credited before the gear is removed. For an id that is not owned
// nothing is credited, but both notifications still go out.
void Inventory::ApplyDismantle(std::int64_t gearId) {
    if (const auto item = GetUpgradeable(gearId)) {
        AddResources(GetDismantleRefundAmount(*item));
        RemoveGear(gearId);
    }
    GearDismantled.Raise(gearId);
    ScheduleInventoryChanged();
}

}  // namespace Quor
