#pragma once
// ChainGunModel: the chain gun's visible model, a weapon model whose barrels
// turn about their local z axis while the gun spins.

#include "weapons/weapon/weapon_model.h"

namespace Quor::Weapons {

class ChainGunModel : public WeaponModel {
public:
    // The barrels' object; nullptr when none is authored.
    Engine::GameObject* SpinnableBarrels() const { return spinnableBarrels.Get(); }
    // Turns the barrels by the angle about their local z axis; nothing without barrels.
    void SpinBarrels(float degrees);

    static void Describe(Engine::Content::TypeBuilder<ChainGunModel>& type);

private:
    Engine::Ref<Engine::GameObject> spinnableBarrels;
};

}  // namespace Quor::Weapons
