#pragma once
// The hero's attribute table kept across runs: the stats of the equipped
// equipment, the talents and the two talent-owned boosts. Totals are
// recomputed once after a frame in which something changed: attached to the
// frame loop, RecalculateIfDirty runs at the end of each frame.

#include "server/attributes/attribute_table.h"
#include "engine/event/multicast_event.h"
#include "server/data/combatant_attributes.h"

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace Quor::Equipment {
class IEquippable;
class IGearInventory;
}  // namespace Quor::Equipment

namespace Quor {

class BrakkAttributes {
public:
    using AttributeKey = std::pair<Combat::CombatantAttributes, Combat::CombatantAttributeModType>;

    Engine::MulticastEvent<float, float> BrakkEquipmentModifierChanged;  // (old, new)
    Engine::MulticastEvent<float, float> BrakkSuitModifierChanged;       // (old, new)
    Engine::MulticastEvent<> BrakkAttributesChanged;

    BrakkAttributes() = default;
    ~BrakkAttributes();
    BrakkAttributes(const BrakkAttributes&) = delete;
    BrakkAttributes& operator=(const BrakkAttributes&) = delete;

    // Hooks RecalculateIfDirty into the engine's end of frame until destroyed.
    void AttachToFrameLoop();

    // The inventory whose equipped items and tier table are read; the current
    // gear inventory when none is given.
    void SetInventory(Equipment::IGearInventory* inventory) { this->inventory = inventory; }

    float EquipmentModifier() const { return equipmentModifier; }
    void SetEquipmentModifier(float value);
    float SuitModifier() const { return suitModifier; }
    void SetSuitModifier(float value);

    // The total, or 0 when none has been computed.
    float GetCombatAttribute(Combat::CombatantAttributes attribute) const;
    // The stored sum, or 0; a Multiplier that is absent or not above 0 reads 1.
    float GetCombatAttributeModifier(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType) const;
    void IncreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType, float value);
    void DecreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType, float value);

    void AddEquipmentStats(const Equipment::IEquippable& item);
    void RemoveEquipmentStats(const Equipment::IEquippable& item);
    void AddEquipmentAttributes(const Equipment::IEquippable& item);
    void RemoveEquipmentAttributes(const Equipment::IEquippable& item);
    void AddEquipmentBonus(const Equipment::IEquippable& item, float bonus);
    void RemoveEquipmentBonus(const Equipment::IEquippable& item, float bonus);

    void RecalculateAttributeTotals();
    // The end-of-frame step: recomputes and notifies when something changed.
    void RecalculateIfDirty();
    bool AttributesDirty() const { return attributesDirty; }

    std::map<AttributeKey, float> GetAttributesDictionaryCopy() const { return combatAttributes.Entries(); }
    // Empty tables and both boosts 0; no event, the dirty flag untouched.
    void ResetAllValues();

private:
    Equipment::IGearInventory* Inventory() const;
    float TierFactor(const Equipment::IEquippable& item) const;
    void ApplyAttributes(const Equipment::IEquippable& item, float sign);
    void ApplyBonus(const Equipment::IEquippable& item, float bonus, float sign);
    void AdjustBoost(float oldValue, float newValue, bool suits);

    Combat::AttributeTable combatAttributes;
    Combat::AttributeTable::Totals combatAttributeTotals{};
    bool attributesDirty = false;
    float equipmentModifier = 0.0f;
    float suitModifier = 0.0f;
    Equipment::IGearInventory* inventory = nullptr;
    std::optional<std::uint64_t> frameHookId;
};

}  // namespace Quor
