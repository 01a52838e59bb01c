/*
 * Answers questions about one armour piece by combining its shared definition with the player's
 * instance record. Level and tier come from the instance and select rows of the definition's
 * tables through GearRows. Whether it can be equipped, upgraded or fused is asked of the current
 * gear inventory, which may be absent.
 */
#include "server/equipment/equipment_item.h"

#include "server/data/resource_models.h"
#include "server/equipment/equipment_base.h"
#include "server/equipment/gear_rows.h"
#include "server/equipment/i_gear_inventory.h"

namespace Quor::Equipment {

using GameApi::DataObjects::StatModifier;

// A null instance is replaced by a default record, so the other methods can use it without a test.
// There is no such fallback for equipmentBase, which must not be null.
EquipmentItem::EquipmentItem(std::shared_ptr<const EquipmentBase> equipmentBase,
                             std::shared_ptr<GameApi::DataObjects::EquipmentResourceModel> instance)
    : equipmentBase(std::move(equipmentBase)),
      instance(instance ? std::move(instance) : std::make_shared<GameApi::DataObjects::EquipmentResourceModel>()) {}

std::string EquipmentItem::Name() const { return equipmentBase->Name(); }
std::string EquipmentItem::Description() const { return equipmentBase->Description(); }
std::string EquipmentItem::Tag() const { return equipmentBase->Resource().tag; }
Registries::SpriteRef EquipmentItem::Sprite() const { return equipmentBase->Sprite(); }
Registries::SpriteRef EquipmentItem::TypeSprite() const { return equipmentBase->TypeSprite(); }
std::int64_t EquipmentItem::Id() const { return instance->uid; }
int EquipmentItem::Rid() const { return equipmentBase->Rid(); }
std::vector<GearSlotType> EquipmentItem::GearSlotTypes() const { return GetSlotTypes(GearType()); }
Equipment::GearType EquipmentItem::GearType() const {
    return static_cast<Equipment::GearType>(equipmentBase->Resource().equipSlot);
}

// Uses the item's own level; GetModifiersForLevel reads the same table for a level given by the
// caller.
const std::vector<StatModifier>& EquipmentItem::Modifiers() const {
    return GearRows::LevelRow(equipmentBase->Resource(), instance->level, false);
}

const std::vector<StatModifier>& EquipmentItem::TierModifiers() const {
    return GearRows::TierRow(equipmentBase->Resource(), instance->tier, false);
}

bool EquipmentItem::CanEquip() const {
    auto* inventory = CurrentGearInventory();
    // With no inventory there is nothing it could be equipped in, so the answer is yes. The
    // upgrade and fusion checks answer no in that case.
    if (!inventory) return true;
    GearSlotType slot = GearSlotType::None;
    // The slot is only there for the call; its value is not used afterwards.
    return !inventory->IsGearEquipped(Id(), slot);
}

// Uses the level and tier passed in, so a caller can preview values the item has not reached.
// Rounding comes last: a sum of 10.4 with a bonus of 1.5 rounds 15.6, whereas rounding the sum
// first would leave 15.
int EquipmentItem::GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level, int tier) const {
    float sum = GearRows::SumFlat(GearRows::LevelRow(equipmentBase->Resource(), level, false), attribute, false);
    return GearRows::RoundToInt(sum * GearRows::DisplayTierBonus(equipmentBase->UpgradeData(), tier));
}

int EquipmentItem::UpgradeTokenId() const { return equipmentBase->Resource().upgradeTokenId; }
int EquipmentItem::Level() const { return instance->level; }
int EquipmentItem::Tier() const { return instance->tier; }

bool EquipmentItem::UpgradeAvailable() const {
    auto* inventory = CurrentGearInventory();
    return inventory && inventory->UpgradeCheck(*this);
}

// Hands out the live record, so a write through it shows at once in Level and Tier.
GameApi::DataObjects::GearResourceModel& EquipmentItem::Instance() { return *instance; }

void EquipmentItem::UpdateInstance(const GameApi::DataObjects::GearResourceModel& model) {
    // A model for another uid is ignored, so an update can be offered to items it does not
    // concern.
    if (model.uid != instance->uid) return;
    // Only tier and level are copied, into the existing record. Other holders of the same pointer
    // therefore see the change as well.
    instance->tier = model.tier;
    instance->level = model.level;
}

const std::vector<StatModifier>& EquipmentItem::GetModifiersForLevel(int level) const {
    return GearRows::LevelRow(equipmentBase->Resource(), level, false);
}

bool EquipmentItem::FusionAvailable() const {
    auto* inventory = CurrentGearInventory();
    return inventory && inventory->FusionCheck(*this);
}

const std::vector<StatModifier>& EquipmentItem::GetModifiersForTier(int tier) const {
    return GearRows::ModifiersForTier(equipmentBase->Resource(), tier);
}

}  // namespace Quor::Equipment
