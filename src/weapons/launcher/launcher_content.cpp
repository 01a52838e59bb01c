/*
 * Registers four launcher components under strings equal to their class names. Launcher and
 * LauncherTargeting are left out, since their pure virtual methods rule out instances; a new kind
 * needs its own line here.
 */
#include "engine/content/registry.h"
#include "weapons/launcher/flame_skorl_vfx_scaler.h"
#include "weapons/launcher/flame_skorler_launcher.h"
#include "weapons/launcher/launcher.h"
#include "weapons/launcher/lob_launcher.h"
#include "weapons/launcher/random_targeting.h"

namespace Quor::Weapons::Launchers {

void RegisterLauncherContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<LobLauncher>("LobLauncher");
    registry.RegisterComponent<FlameSkorlerLauncher>("FlameSkorlerLauncher");
    registry.RegisterComponent<RandomTargeting>("RandomTargeting");
    registry.RegisterComponent<FlameSkorlVfxScaler>("FlameSkorlVfxScaler");
}

}  // namespace Quor::Weapons::Launchers
