#pragma once
// ContactCombatCollider: a strike. Each fighter that enters the volume while
// its window is open takes one melee hit of EffectAmount; staying inside
// does not hit again, leaving and entering again does.
// A copy leased from the pool goes back to it when its window closes, where
// a copy made otherwise is destroyed; each lease starts the window afresh
// with its collider off, so every fighter inside counts as entering again.

#include "core/i_poolable_object.h"
#include "weapons/colliders/combat_collider.h"

namespace Quor::Combat {

class ContactCombatCollider : public CombatCollider, public Utils::IPoolableObject {
public:
    void OnTriggerEnter(Engine::Collider& other) override;

    void InitPoolableObject() override;
    void ReturnPoolableObject() override;

    static void Describe(Engine::Content::TypeBuilder<ContactCombatCollider>& type);

protected:
    void OnWindowEnded() override;

private:
    bool leased = false;
};

}  // namespace Quor::Combat
