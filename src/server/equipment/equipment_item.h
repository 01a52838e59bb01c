/*
 * Presents an armour piece through the equippable, upgradeable and fusible interfaces. The
 * definition is const and can be shared by many items, while the instance holds what changes for
 * this one. Getters read through these two pointers on each call and cache nothing, so an update
 * to the instance is visible immediately.
 */
#pragma once
// An owned (or displayed) armour piece: its shared definition and the player's
// instance record.

#include "server/equipment/i_equippable.h"
#include "server/equipment/i_fusible.h"
#include "server/equipment/i_upgradeable.h"

#include <memory>

namespace Quor::GameApi::DataObjects {
// Declared only, since the header holds it by shared pointer; code that looks inside the record
// needs resource_models.h.
class EquipmentResourceModel;
}

namespace Quor::Equipment {

class EquipmentBase;

class EquipmentItem final : public IEquippable, public IUpgradeable, public IFusible {
public:
    EquipmentItem(std::shared_ptr<const EquipmentBase> equipmentBase,
                  std::shared_ptr<GameApi::DataObjects::EquipmentResourceModel> instance);

    using IEquippable::GetFlatAttributeDisplayValue;

    std::string Name() const override;
    std::string Description() const override;
    std::string Tag() const override;
    Registries::SpriteRef Sprite() const override;
    Registries::SpriteRef TypeSprite() const override;
    std::int64_t Id() const override;
    int Rid() const override;
    std::vector<GearSlotType> GearSlotTypes() const override;
    Equipment::GearType GearType() const override;
    const std::vector<GameApi::DataObjects::StatModifier>& Modifiers() const override;
    const std::vector<GameApi::DataObjects::StatModifier>& TierModifiers() const override;
    bool CanEquip() const override;
    // Declaring this override would hide the base overloads of the same name; the using
    // declaration above keeps them callable on an EquipmentItem.
    int GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level, int tier) const override;

    int UpgradeTokenId() const override;
    int Level() const override;
    int Tier() const override;
    bool UpgradeAvailable() const override;
    GameApi::DataObjects::GearResourceModel& Instance() override;
    void UpdateInstance(const GameApi::DataObjects::GearResourceModel& model) override;
    const std::vector<GameApi::DataObjects::StatModifier>& GetModifiersForLevel(int level) const override;

    bool FusionAvailable() const override;
    const std::vector<GameApi::DataObjects::StatModifier>& GetModifiersForTier(int tier) const override;

    // Callers that use the result must include equipment_base.h. The reference is valid while this
    // item, or another owner, keeps the definition alive.
    const EquipmentBase& Definition() const { return *equipmentBase; }

protected:
    // Both hooks go through the public getters, so they report the instance's current level and
    // tier.
    int OwnLevel() const override { return Level(); }
    int OwnTier() const override { return Tier(); }

private:
    std::shared_ptr<const EquipmentBase> equipmentBase;
    // Set by the constructor even when null is passed in, which lets Instance dereference it
    // directly.
    std::shared_ptr<GameApi::DataObjects::EquipmentResourceModel> instance;
};

}  // namespace Quor::Equipment
