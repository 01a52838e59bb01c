/*
 * Shows a bound weapon's heat as a fill amount and a colour. SetOverheat supplies the weapon, and
 * each update then reads its heat and overheated state and writes them to whichever of the two
 * images exist.
 */
#include "ui_run/indicators/overheat_indicator.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/ui/image.h"
#include "weapons/weapon/weapon.h"

#include <algorithm>
#include <cmath>

namespace Quor {

namespace {
// Blends each channel, alpha included, without clamping t. From blue (0, 0, 1, 1) to red (1, 0, 0,
// 1) at 0.25 this gives (0.25, 0, 0.75, 1).
Engine::Color Lerp(const Engine::Color& from, const Engine::Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
}  // namespace

Weapons::Weapon* OverheatIndicator::BoundWeapon() const { return weapon.Get(); }

// A refused weapon leaves an earlier binding and weaponSet as they were.
void OverheatIndicator::SetOverheat(Weapons::Weapon& bound) {
    if (!bound.CanOverheat()) {
        Engine::Log::Info("Weapon " + bound.Name() + " does not overheat.");
        return;
    }
    weapon = &bound;
    weaponSet = true;
}

void OverheatIndicator::DoUpdate() {
    PlayerIndicator::DoUpdate();
    const Weapons::Weapon* bound = weapon.Get();
    // With no weapon bound, or once it is gone, the images keep their last fill and colour.
    if (!bound) return;
    float heat = bound->NormalizedOverheat();
    // The finite test comes first because clamp would let NaN through. NaN and infinity become 0,
    // while 1.3 becomes 1.
    heat = std::isfinite(heat) ? std::clamp(heat, 0.0f, 1.0f) : 0.0f;
    // A weapon that is still overheated at heat 0.4 gets a 0.4 fill but the full hot colour.
    const Engine::Color color = bound->IsOverheated() ? maxOverheatColor : Lerp(minOverheatColor, maxOverheatColor, heat);
    if (Engine::UI::Image* fill = indicator.Get()) {
        fill->SetFillAmount(heat);
        fill->SetColor(color);
    }
    if (Engine::UI::Image* image = outline.Get()) image->SetColor(color);
}

void OverheatIndicator::Describe(Engine::Content::TypeBuilder<OverheatIndicator>& type) {
    type.Inherit<Combat::PlayerIndicator>()
        .Field("indicator", &OverheatIndicator::indicator)
        .Field("outline", &OverheatIndicator::outline)
        .Field("minOverheatColor", &OverheatIndicator::minOverheatColor)
        .Field("maxOverheatColor", &OverheatIndicator::maxOverheatColor);
}

}  // namespace Quor
