#pragma once
// Ultimate: the hero's ultimate, copied from the template of the equipped
// ultimate item and bound to the hero. It keeps a charge that the interface
// follows through UltimateChargeUpdate, and its own attribute table from
// which its point target and duration come. The ultimate kinds add what an
// activation does.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "hero/combatant.h"
#include "hero/i_combat_attribute_system.h"
#include "weapons/weapon/owned_attribute_table.h"

namespace Quor::Weapons::Ultimates {

enum class UltimateType : int { None = 0, Chainsaw = 1 };

class UltimateItem;

class Ultimate : public Engine::Component, public ICombatAttributeSystem {
public:
    Engine::MulticastEvent<> AttributesPropertyChanged;
    // The charge as a fraction of MaxCharge.
    Engine::MulticastEvent<float> UltimateChargeUpdate;

    // Binds the copied ultimate to the hero; the charge starts at 0.
    virtual void Initialize(Combat::Combatant& combatant, const UltimateItem& ultimateItem);
    Combat::Combatant* Owner() const { return combatant.Get(); }

    // Marks it active, raises GameplayEvents::UltimateStart, then OnActivate.
    void Activate();
    // Charge 0, GameplayEvents::UltimateEnd, inactive, then OnDeactivate.
    void Deactivate();
    // Sets the charge and raises UltimateChargeUpdate.
    void SetCharge(int value);

    int Charge() const { return charge; }
    bool UltimateActive() const { return ultimateActive; }
    UltimateType GetUltimateType() const { return ultimateType; }
    // The owner's UltimatePointsToCharge combined with this ultimate, rounded.
    int MaxCharge();
    // The owner's UltimateDuration combined with this ultimate, in seconds.
    float Duration();

    float GetCombatAttribute(Combat::CombatantAttributes attribute) const override;
    float GetCombatAttributeModifier(Combat::CombatantAttributes attribute,
                                     Combat::CombatantAttributeModType modType) const override;
    void IncreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                 float value) override;
    void DecreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                 float value) override;

    static void Describe(Engine::Content::TypeBuilder<Ultimate>& type);

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnFixedUpdate() {}
    void LateUpdate() override;
    void FixedUpdate() override { OnFixedUpdate(); }

private:
    float Combined(Combat::CombatantAttributes attribute);

    Engine::Ref<Combat::Combatant> combatant;
    UltimateType ultimateType = UltimateType::None;
    OwnedAttributeTable attributes;
    bool ultimateActive = false;
    int charge = 0;
};

}  // namespace Quor::Weapons::Ultimates

namespace Engine::Content {
class Registry;
}
namespace Quor::Weapons::Ultimates {
// Registers the Ultimate component of ultimate templates.
void RegisterUltimateContent(Engine::Content::Registry& registry);
}  // namespace Quor::Weapons::Ultimates
