/*
 * Turns the current weapon's shot cooldown into a ring fill and an opacity. The hero comes either
 * from SetHero or from the gameplay controller, looked up in Start and again in updates while no
 * combatant is bound. Each update asks the combatant for its weapon afresh, so a weapon switch
 * needs no notification.
 */
#include "ui_run/indicators/reload_indicator.h"

#include "combat/combatant.h"
#include "engine/content/type_builder.h"
#include "engine/ui/image.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "weapons/weapon/weapon.h"

namespace Quor::Combat {

// Setting boundInCode turns FindHero off for good, so a bound fighter that is later destroyed is
// not replaced by the controller's hero.
void ReloadIndicator::SetHero(Engine::InterfaceRef<IFinisherTarget> hero, Combatant& fighter) {
    player = hero;
    combatant = &fighter;
    boundInCode = true;
}

void ReloadIndicator::DoAwake() {
    PlayerIndicator::DoAwake();
    if (Engine::UI::Image* ring = fill.Get()) ring->SetFillAmount(1.0f);
}

void ReloadIndicator::Start() { FindHero(); }

void ReloadIndicator::FindHero() {
    if (boundInCode) return;
    GameplayController* gameplay = GameplayController::Instance();
    PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    player = hero;
    combatant = hero ? hero->GetCombatant() : nullptr;
}

// The cast gives nullptr for a held weapon of another type, which the update treats like having no
// weapon.
Weapons::Weapon* ReloadIndicator::CurrentWeapon() const {
    Combatant* fighter = combatant.Get();
    return fighter ? dynamic_cast<Weapons::Weapon*>(fighter->CurrentWeapon()) : nullptr;
}

void ReloadIndicator::DoUpdate() {
    PlayerIndicator::DoUpdate();
    // A hero set after the ring started, or a new one after the old was destroyed.
    if (!combatant) FindHero();
    Weapons::Weapon* weapon = CurrentWeapon();
    Engine::UI::Image* ring = fill.Get();
    // The comparison is strict: at the default 0.5 a weapon with exactly 0.5 per attack keeps a
    // full ring, and one with 0.6 shows its cooldown.
    if (weapon && !weapon->ReadyToFire() && weapon->TimePerAttack() > minimumReloadTime) {
        if (ring) ring->SetFillAmount(weapon->ShotCooldownPercent());
        // Opacity is written only when the state flips, so the images keep their authored alpha
        // until the first reload begins.
        if (!reloading) {
            reloading = true;
            SetOpacity(reloadingOpacity);
        }
    } else {
        if (ring) ring->SetFillAmount(1.0f);
        if (reloading) {
            reloading = false;
            SetOpacity(readyOpacity);
        }
    }
    // Without a finisher target the canvas stays shown; only a running finisher hides it.
    const IFinisherTarget* hero = player.Get();
    ShowCanvas(!(hero && hero->IsFenwoKill()));
}

void ReloadIndicator::SetOpacity(float alpha) {
    for (const auto& image : indicators)
        if (Engine::UI::Image* shown = image.Get()) shown->SetAlpha(alpha);
}

void ReloadIndicator::Describe(Engine::Content::TypeBuilder<ReloadIndicator>& type) {
    type.Inherit<PlayerIndicator>()
        .Field("fill", &ReloadIndicator::fill)
        .Field("minimumReloadTime", &ReloadIndicator::minimumReloadTime)
        .Field("readyOpacity", &ReloadIndicator::readyOpacity)
        .Field("reloadingOpacity", &ReloadIndicator::reloadingOpacity)
        .Field("indicators", &ReloadIndicator::indicators);
}

}  // namespace Quor::Combat
