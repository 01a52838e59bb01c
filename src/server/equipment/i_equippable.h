/*
 * Declares what an equipped item answers: its texts, sprites, ids, slots, stat rows and display
 * values. Implementers supply the three-argument display value along with OwnLevel and OwnTier.
 * The two shorter overloads are not virtual and build on those, so a single override settles all
 * three forms.
 */
#pragma once
// A gear item that can sit in a slot and shows its stats.

#include "server/data/combatant_attributes.h"
#include "server/equipment/gear_types.h"
#include "server/equipment/item_visual_references.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects {
// A forward declaration is enough, as the lists are only returned by reference.
struct StatModifier;
}

namespace Quor::Equipment {

class IEquippable {
public:
    virtual ~IEquippable() = default;
    virtual std::string Name() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string Tag() const = 0;
    virtual Registries::SpriteRef Sprite() const = 0;
    virtual Registries::SpriteRef TypeSprite() const = 0;
    virtual std::int64_t Id() const = 0;
    virtual int Rid() const = 0;
    virtual std::vector<GearSlotType> GearSlotTypes() const = 0;
    virtual Equipment::GearType GearType() const = 0;
    virtual const std::vector<GameApi::DataObjects::StatModifier>& Modifiers() const = 0;
    virtual const std::vector<GameApi::DataObjects::StatModifier>& TierModifiers() const = 0;
    virtual bool CanEquip() const = 0;
    virtual int GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level, int tier) const = 0;
    // An override of the three-argument form hides this overload and the next in the derived
    // class, unless a using-declaration brings them back.
    int GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute, int level) const;
    int GetFlatAttributeDisplayValue(Combat::CombatantAttributes attribute) const;

protected:
    // The instance's own level and tier for the shorter overloads.
    virtual int OwnLevel() const = 0;
    virtual int OwnTier() const = 0;
};

}  // namespace Quor::Equipment
