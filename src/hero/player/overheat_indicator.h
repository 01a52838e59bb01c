#pragma once
// OverheatIndicator: the bar under the hero that shows an overheating
// weapon's heat. So far it only binds the weapon the hero hands it; the fill
// and colours follow once overheating weapons exist.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

namespace Quor::Weapons {
class Weapon;
}

namespace Quor {

class OverheatIndicator : public Engine::Component {
public:
    // Binds the weapon when it can overheat; otherwise logs and binds nothing.
    void SetOverheat(Weapons::Weapon& weapon);
    Weapons::Weapon* BoundWeapon() const;
    bool WeaponSet() const { return weaponSet; }

    static void Describe(Engine::Content::TypeBuilder<OverheatIndicator>& type);

private:
    Engine::Ref<Weapons::Weapon> weapon;
    bool weaponSet = false;
    float height = 0.2f;
    Engine::Color minOverheatColor{0.0f, 0.0f, 1.0f, 1.0f};
    Engine::Color maxOverheatColor{1.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Quor
