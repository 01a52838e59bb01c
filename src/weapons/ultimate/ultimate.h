#pragma once
// Ultimate: the hero's ultimate, copied from the template of the equipped
// ultimate item and bound to the hero. It keeps a charge that every enemy
// kill raises and the interface follows through UltimateChargeUpdate, and its
// own attribute table from which its point target and duration come. The
// ultimate kinds (ChainsawUltimate) add what an activation does.

#include "combat/combatant.h"
#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "weapons/weapon/owned_attribute_table.h"

#include <string>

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
    // An ultimate already active ignores a second activation.
    void Activate();
    // Charge 0, GameplayEvents::UltimateEnd, inactive, then OnDeactivate; the
    // reset raises no UltimateChargeUpdate.
    void Deactivate();
    // Sets the charge and raises UltimateChargeUpdate.
    void SetCharge(int value);
    // An enemy kill's points, unless active: the charge grows (uncapped) and
    // UltimateChargeUpdate is raised.
    void IncreaseUltimateCharge(int points);

    int Charge() const { return charge; }
    bool UltimateActive() const { return ultimateActive; }
    UltimateType GetUltimateType() const { return ultimateType; }
    // String-table keys.
    const std::string& UltimateName() const { return ultimateName; }
    const std::string& UltimateDescription() const { return ultimateDescription; }
    // The owner's UltimatePointsToCharge combined with this ultimate, rounded.
    int MaxCharge();
    // The owner's UltimateDuration combined with this ultimate, in seconds.
    float Duration();

    static void Describe(Engine::Content::TypeBuilder<Ultimate>& type);

protected:
    virtual void OnAwake() {}
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
    virtual void OnFixedUpdate() = 0;
    void Awake() override { OnAwake(); }
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override { OnFixedUpdate(); }
    // The owner's attribute with this ultimate's table combined in.
    float Combined(Combat::CombatantAttributes attribute);

private:
    void OnEnemyDeath(const AI::EnemyController& enemy);
    void SubscribeToOwner();

    std::string ultimateName;
    std::string ultimateDescription;
    UltimateType ultimateType = UltimateType::None;
    bool ultimateActive = false;
    int charge = 0;
    Engine::Subscription ownerAttributes;
    Engine::Subscription enemyDeath;
};

}  // namespace Quor::Weapons::Ultimates

namespace Engine::Content {
class Registry;
}
namespace Quor::Weapons::Ultimates {
// Registers the ultimate kinds of ultimate templates.
void RegisterUltimateContent(Engine::Content::Registry& registry);
}  // namespace Quor::Weapons::Ultimates
