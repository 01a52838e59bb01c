/*
 * Fires one pooled projectile at the position the target has at that moment. Target and owner are
 * checked before the lease, so an early return leaves no copy to give back.
 */
#include "weapons/launcher/lob_launcher.h"

#include "combat/combatant.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "weapons/launcher/launcher_targeting.h"
#include "weapons/projectiles/projectile.h"

namespace Quor::Weapons::Launchers {

void LobLauncher::Describe(Engine::Content::TypeBuilder<LobLauncher>& type) { type.Inherit<Launcher>(); }

void LobLauncher::Fire() {
    // Restarted ahead of the checks: otherwise a failed attempt would be repeated on every physics
    // step.
    RestartAttackTimer();
    LauncherTargeting* aim = Targeting();
    glm::vec3 at;
    if (!aim || !aim->TryGetTargetPosition(at)) return;
    Combat::Combatant* owner = Owner();
    if (!owner) return;
    Combat::Projectile* shot = LeaseProjectile();
    if (!shot) return;
    shot->GetGameObject().SetLayer(GetGameObject().Layer());
    shot->SetTargetInitPosition(at);
    shot->Initialize(Engine::Ref<Combat::Combatant>(owner), ShotValues(), owner->IgnoreLayerMask(), true);
}

}  // namespace Quor::Weapons::Launchers
