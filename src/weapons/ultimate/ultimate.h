#pragma once
// Ultimate: the hero's ultimate, copied from the template of the equipped
// ultimate item and bound to the hero. It keeps a charge that every enemy
// kill raises and the interface follows through UltimateChargeUpdate, and its own attribute table from
// which its point target and duration come. The ultimate kinds add what an
// activation does.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "hero/combatant.h"
#include "weapons/weapon/owned_attribute_table.h"

namespace Quor::AI {
class EnemyController;
}

namespace Quor::Weapons::Ultimates {

enum class UltimateType : int { None = 0, Chainsaw = 1 };

class UltimateItem;

class Ultimate : public AttributeOwnerComponent {
public:
    // The charge as a fraction of MaxCharge.
    Engine::MulticastEvent<float> UltimateChargeUpdate;

    // Binds the copied ultimate to the hero; the charge starts at 0.
    virtual void Initialize(Combat::Combatant& combatant, const UltimateItem& ultimateItem);

    // Marks it active, raises GameplayEvents::UltimateStart, then OnActivate.
    void Activate();
    // Charge 0, GameplayEvents::UltimateEnd, inactive, then OnDeactivate.
    void Deactivate();
    // Sets the charge and raises UltimateChargeUpdate.
    void SetCharge(int value);
    // An enemy kill's points, unless active: the charge grows (uncapped) and
    // UltimateChargeUpdate is raised.
    void IncreaseUltimateCharge(int points);

    int Charge() const { return charge; }
    bool UltimateActive() const { return ultimateActive; }
    UltimateType GetUltimateType() const { return ultimateType; }
    // The owner's UltimatePointsToCharge combined with this ultimate, rounded.
    int MaxCharge();
    // The owner's UltimateDuration combined with this ultimate, in seconds.
    float Duration();

    static void Describe(Engine::Content::TypeBuilder<Ultimate>& type);

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnFixedUpdate() {}
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override { OnFixedUpdate(); }

private:
    float Combined(Combat::CombatantAttributes attribute);
    void OnEnemyDeath(const AI::EnemyController& enemy);

    UltimateType ultimateType = UltimateType::None;
    bool ultimateActive = false;
    int charge = 0;
    Engine::Subscription enemyDeath;
};

}  // namespace Quor::Weapons::Ultimates

namespace Engine::Content {
class Registry;
}
namespace Quor::Weapons::Ultimates {
// Registers the Ultimate component of ultimate templates.
void RegisterUltimateContent(Engine::Content::Registry& registry);
}  // namespace Quor::Weapons::Ultimates
