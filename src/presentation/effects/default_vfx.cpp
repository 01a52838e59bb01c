/*
 * Keeps one process-wide reference to the default effect templates component, set in Awake and
 * emptied in OnDestroy or on a runtime reset, and binds its template fields to content names.
 * Instance() reads that reference, so its result should be fetched when needed and not kept across
 * a reset.
 */
#include "presentation/effects/default_vfx.h"

#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/object/ref.h"
#include "engine/runtime/runtime.h"

namespace Quor {

namespace {
Engine::Ref<DefaultVfx>& Current() {
    static Engine::Ref<DefaultVfx> current;
    static const bool hooked =
        (Engine::Runtime::Get().AddResetHook("DefaultVfx", [] { current.Reset(); }), true);
    (void)hooked;
    return current;
}
}  // namespace

DefaultVfx* DefaultVfx::Instance() { return Current().Get(); }

void DefaultVfx::Awake() { Current() = this; }

void DefaultVfx::OnDestroy() {
    // A component that a later one has replaced leaves the newer reference alone when it is
    // destroyed.
    if (Current().Get() == this) Current().Reset();
}

void DefaultVfx::Describe(Engine::Content::TypeBuilder<DefaultVfx>& type) {
    type.Field("projectileWallImpactVfx", &DefaultVfx::projectileWallImpactVfx)
        .Field("projectileEnergyBarrierImpactVfx", &DefaultVfx::projectileEnergyBarrierImpactVfx)
        .Field("projectileEnemyImpactVfx", &DefaultVfx::projectileEnemyImpactVfx)
        .Field("projectileClearVfx", &DefaultVfx::projectileClearVfx)
        .Field("hazardClearVfx", &DefaultVfx::hazardClearVfx)
        .Field("mortarClearVfx", &DefaultVfx::mortarClearVfx);
}

}  // namespace Quor
