/*
 * Ties component types to the string keys they are registered under, in one call on the given
 * registry.
 */
#include "weapons/colliders/colliders_content.h"

#include "engine/content/registry.h"
#include "presentation/indicators/targeted_area_indicator.h"
#include "weapons/colliders/beam_combat_collider.h"
#include "weapons/colliders/collision_trigger_delegator.h"
#include "weapons/colliders/contact_combat_collider.h"
#include "weapons/colliders/contact_damage.h"
#include "weapons/colliders/enemy_contact_damage.h"
#include "weapons/colliders/persistent_combat_collider.h"

namespace Quor::Combat {

void RegisterCollidersContent(Engine::Content::Registry& registry) {
    // The key is a separate string, so renaming a class does not change it. The base
    // CombatCollider is not registered here; ContactCombatCollider and BeamCombatCollider take
    // over its fields through Inherit in their Describe.
    registry.RegisterComponent<ContactCombatCollider>("ContactCombatCollider");
    registry.RegisterComponent<PersistentCombatCollider>("PersistentCombatCollider");
    registry.RegisterComponent<BeamCombatCollider>("BeamCombatCollider");
    registry.RegisterComponent<CollisionTriggerDelegator>("CollisionTriggerDelegator");
    registry.RegisterComponent<ContactDamage>("ContactDamage");
    registry.RegisterComponent<EnemyContactDamage>("EnemyContactDamage");
    registry.RegisterComponent<TargetedAreaIndicator>("TargetedAreaIndicator");
}

}  // namespace Quor::Combat
