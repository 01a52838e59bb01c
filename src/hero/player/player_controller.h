#pragma once
// PlayerController: the hero's root component. So far only what the combat
// model needs of the hero: its Health and Combatant, found on its own object
// at creation, and the starting values it gives its Health. Movement,
// targeting and the rest of the hero come with the hero's controller.

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "hero/health_data.h"

namespace Quor::Combat {
class Combatant;
class Health;
}  // namespace Quor::Combat

namespace Quor {

class PlayerController : public Engine::Component, public Combat::IHealthDataProvider {
public:
    Combat::Health* GetHealth() const;
    Combat::Combatant* GetCombatant() const;

    // Maximum health, maximum armor and initial armor from the hero's own
    // attribute totals (without a weapon), rounded half away from zero.
    Combat::HealthData GetHealthData() override;

protected:
    void Awake() override;

private:
    Engine::Ref<Combat::Health> health;
    Engine::Ref<Combat::Combatant> combatant;
    Combat::HealthData healthData;
};

}  // namespace Quor
