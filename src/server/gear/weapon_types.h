#pragma once
// The kinds of the hero's guns and launchers; abilities name them as
// requirements and the weapon registry is keyed by the gun kind.

namespace Quor::Weapons {
enum class PlayerWeaponType : int {
    None = 0,
    AssaultRifle = 1,
    Shotgun = 2,
    RocketLauncher = 3,
    PlasmaRifle = 4,
    ChainGun = 5,
    Mellox = 6,
    Harvex = 7,
};
}  // namespace Quor::Weapons

namespace Quor::Weapons::Launchers {
enum class PlayerLauncherType : int { None = 0, FlameSkorl = 1, Grenade = 2 };
}  // namespace Quor::Weapons::Launchers
