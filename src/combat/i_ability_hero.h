#pragma once
// IAbilityHero: what the run abilities need of the hero beyond its fighter.
// The hero component implements it; an ability finds it on its owner's
// object, and an owner without it is not the hero.

#include "server/gear/weapon_types.h"

namespace Quor::Combat {

class IAbilityHero {
public:
    // The kind of launcher the hero has equipped; None without one.
    virtual Weapons::Launchers::PlayerLauncherType EquippedLauncherType() const = 0;

protected:
    ~IAbilityHero() = default;
};

}  // namespace Quor::Combat
