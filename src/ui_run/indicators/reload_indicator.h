#pragma once
// ReloadIndicator: the ring under the hero that fills while the current
// weapon waits for its next shot. Weapons faster than minimumReloadTime show
// a full ring; a slower one, between its shots, shows its cooldown share at
// the reloading opacity. With no hero or no current weapon the ring shows
// the ready state. The ring hides while the hero plays a finisher.

#include "engine/object/interface_ref.h"
#include "ui_run/indicators/player_indicator.h"

#include <vector>

namespace Engine::UI {
class Image;
}

namespace Quor::Weapons {
class Weapon;
}

namespace Quor::Combat {

class Combatant;
class IFinisherTarget;

class ReloadIndicator : public PlayerIndicator {
public:
    Engine::UI::Image* Fill() const { return fill.Get(); }
    const std::vector<Engine::Ref<Engine::UI::Image>>& Indicators() const { return indicators; }
    bool IsReloading() const { return reloading; }
    // The hero it reads: the gameplay controller's, found when the ring
    // starts (and again while there is none).
    Combatant* BoundCombatant() const { return combatant.Get(); }
    IFinisherTarget* BoundPlayer() const { return player.Get(); }
    // Binds another fighter and its finisher state, for rings built in code;
    // the gameplay controller's hero is then not looked up.
    void SetHero(Engine::InterfaceRef<IFinisherTarget> hero, Combatant& fighter);

    static void Describe(Engine::Content::TypeBuilder<ReloadIndicator>& type);

protected:
    void Start() override;
    void DoAwake() override;
    void DoUpdate() override;

private:
    void FindHero();
    // The hero's current weapon when it is a gun with a shot timer, else nullptr.
    Weapons::Weapon* CurrentWeapon() const;
    void SetOpacity(float alpha);

    Engine::Ref<Engine::UI::Image> fill;
    float minimumReloadTime = 0.5f;
    float readyOpacity = 1.0f;
    float reloadingOpacity = 0.8f;
    Engine::Ref<Combatant> combatant;
    Engine::InterfaceRef<IFinisherTarget> player;
    std::vector<Engine::Ref<Engine::UI::Image>> indicators;
    bool reloading = false;
    bool boundInCode = false;
};

}  // namespace Quor::Combat
