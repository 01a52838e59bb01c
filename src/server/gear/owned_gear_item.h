#pragma once
// The members shared by the weapon, launcher and ultimate gear items: the
// definition's tables and visuals paired with the player's instance record.
// Each kind says where its texts come from, its slots and its display value.

#include "server/data/gear_upgrades.h"
#include "server/data/resource_models.h"
#include "server/data/resources.h"
#include "server/equipment/i_equippable.h"
#include "server/equipment/i_fusible.h"
#include "server/equipment/i_upgradeable.h"

#include <memory>

namespace Quor::Weapons {

class OwnedGearItem : public Equipment::IEquippable, public Equipment::IUpgradeable, public Equipment::IFusible {
public:
    using IEquippable::GetFlatAttributeDisplayValue;

    Registries::SpriteRef Sprite() const override { return visuals.icon; }
    Registries::SpriteRef TypeSprite() const override { return visuals.miniIcon; }
    std::int64_t Id() const override { return instance->uid; }
    int Rid() const override { return instance->rid; }
    Equipment::GearType GearType() const override { return static_cast<Equipment::GearType>(resource.equipSlot); }
    const std::vector<GameApi::DataObjects::StatModifier>& Modifiers() const override;
    const std::vector<GameApi::DataObjects::StatModifier>& TierModifiers() const override;

    int UpgradeTokenId() const override { return resource.upgradeTokenId; }
    int Level() const override { return instance->level; }
    int Tier() const override { return instance->tier; }
    bool UpgradeAvailable() const override;
    GameApi::DataObjects::GearResourceModel& Instance() override { return *instance; }
    void UpdateInstance(const GameApi::DataObjects::GearResourceModel& model) override;
    const std::vector<GameApi::DataObjects::StatModifier>& GetModifiersForLevel(int level) const override;

    bool FusionAvailable() const override;
    const std::vector<GameApi::DataObjects::StatModifier>& GetModifiersForTier(int tier) const override;

protected:
    struct RowRules {
        // Beyond its table a row lookup reads the last row when set, else nothing.
        bool clampCurrentLevelRow = false;  // Modifiers
        bool clampLevelQueryRow = false;    // GetModifiersForLevel
        bool clampTierRow = false;          // TierModifiers
    };

    OwnedGearItem(const GameApi::DataObjects::Resources::GearResource& resource,
                  const GameApi::DataObjects::GearUpgrades& upgradeData, const Registries::ItemVisualReferences& visuals,
                  std::shared_ptr<GameApi::DataObjects::GearResourceModel> instance, RowRules rules);

    int OwnLevel() const override { return Level(); }
    int OwnTier() const override { return Tier(); }
    // True when the item is the one held in any of the given slots.
    bool IsInAnySlot(std::initializer_list<Equipment::GearSlotType> slots) const;
    float TierBonus(int tier) const;

    const GameApi::DataObjects::Resources::GearResource& resource;
    const GameApi::DataObjects::GearUpgrades& upgradeData;
    const Registries::ItemVisualReferences& visuals;
    std::shared_ptr<GameApi::DataObjects::GearResourceModel> instance;
    RowRules rules;
};

}  // namespace Quor::Weapons
