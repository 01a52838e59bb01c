#pragma once
// ContactCombatCollider: a strike. Each fighter that enters the volume while
// its window is open takes one melee hit of EffectAmount; staying inside
// does not hit again, leaving and entering again does.

#include "weapons/colliders/combat_collider.h"

namespace Quor::Combat {

class ContactCombatCollider : public CombatCollider {
public:
    void OnTriggerEnter(Engine::Collider& other) override;

    static void Describe(Engine::Content::TypeBuilder<ContactCombatCollider>& type);
};

}  // namespace Quor::Combat
