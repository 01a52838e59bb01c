#pragma once
// OverheatIndicator: the bar on the floor under the hero that shows an
// overheating weapon's heat: the indicator image fills with the weapon's
// normalized heat, and both images take the colour between the cool and the
// hot colour by that heat, the hot one outright while the weapon is
// overheated.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/object/ref.h"
#include "engine/ui/image.h"
#include "hero/player/i_overheat_bar.h"
#include "ui_run/indicators/player_indicator.h"

namespace Quor::Weapons {
class Weapon;
}

namespace Quor {

class OverheatIndicator : public Combat::PlayerIndicator, public IOverheatBar {
public:
    // Binds the weapon when it can overheat; otherwise logs
    // "Weapon <name> does not overheat." and binds nothing.
    void SetOverheat(Weapons::Weapon& weapon) override;
    Weapons::Weapon* BoundWeapon() const;
    bool WeaponSet() const { return weaponSet; }
    Engine::UI::Image* Indicator() const { return indicator.Get(); }
    Engine::UI::Image* Outline() const { return outline.Get(); }

    static void Describe(Engine::Content::TypeBuilder<OverheatIndicator>& type);

protected:
    void DoUpdate() override;

private:
    Engine::Ref<Weapons::Weapon> weapon;
    bool weaponSet = false;
    Engine::Ref<Engine::UI::Image> indicator;
    Engine::Ref<Engine::UI::Image> outline;
    Engine::Color minOverheatColor{0.0f, 0.0f, 1.0f, 1.0f};
    Engine::Color maxOverheatColor{1.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Quor
