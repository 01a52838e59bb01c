#pragma once
// The kinds of hit responder a fired projectile runs on its hits; a fighter's
// abilities grant them, and each projectile copies its fighter's list.

namespace Quor::Combat {

enum class HitResponderType : int {
    None = 0,
    Pierce = 1,
    Bounce = 2,
    Ricochet = 3,
    FireDamageEffect = 4,
    Headshot = 5,
    HarvexPierce = 6,
    ExplosiveDamage = 7,
    MagicDamageEffect = 8,
    PlasmaChargeEffect = 9,
    FlameSkorlInferno = 10,
};

}  // namespace Quor::Combat
