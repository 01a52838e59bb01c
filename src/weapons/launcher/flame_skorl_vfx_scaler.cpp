/*
 * Scales the start speed of a flame's particle systems to the range of the launcher it is bound
 * to. Init stores the launcher and applies the scale at once; UpdateScale can be called again
 * later and does nothing before a launcher is bound or after it is gone.
 */
#include "weapons/launcher/flame_skorl_vfx_scaler.h"

#include "combat/combatant.h"
#include "engine/content/type_builder.h"
#include "engine/fx/particle_system.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "weapons/launcher/flame_skorler_launcher.h"

namespace Quor::Weapons::Launchers {

void FlameSkorlVfxScaler::Describe(Engine::Content::TypeBuilder<FlameSkorlVfxScaler>& type) {
    type.Field("systemsToScale", &FlameSkorlVfxScaler::systemsToScale)
        .Field("normalInitialSpeed", &FlameSkorlVfxScaler::normalInitialSpeed)
        .Field("normalRange", &FlameSkorlVfxScaler::normalRange);
}

void FlameSkorlVfxScaler::Init(Combat::Combatant& fighter, FlameSkorlerLauncher& flameLauncher) {
    owner = fighter;
    launcher = flameLauncher;
    UpdateScale();
}

void FlameSkorlVfxScaler::UpdateScale() {
    FlameSkorlerLauncher* bound = launcher.Get();
    if (!bound) return;
    // Written as a negated comparison so that NaN is refused along with zero and negative ranges,
    // before the division.
    if (!(normalRange > 0.0f)) {
        // No range to compare with: the flame keeps its authored speed.
        if (!normalRangeLogged) {
            normalRangeLogged = true;
            Engine::Log::Warning("FlameSkorlVfxScaler on {0} has a normal range of {1}; the flame is not scaled",
                                 GetGameObject().Name(), normalRange);
        }
        return;
    }
    // With the defaults, a launcher range of 10 gives 10 / 5 × 3.5 = 7. The result is computed
    // from the normal speed, not the current one, so repeated calls do not compound.
    const float speed = bound->Range() / normalRange * normalInitialSpeed;
    for (const auto& system : systemsToScale)
        if (Engine::ParticleSystem* particles = system.Get()) particles->SetStartSpeed(speed);
}

}  // namespace Quor::Weapons::Launchers
