/*
 * Holds one tuning for the whole program, which Install replaces and Current reads.
 */
#include "weapons/projectiles/hit_responder_tuning.h"

#include "engine/content/template.h"
#include "engine/runtime/runtime.h"

namespace Quor::Combat {

namespace {
HitResponderTuning& Installed() {
    static HitResponderTuning tuning;
    // A function's static is initialised once, on the first call, so the reset hook that restores
    // the defaults is added a single time.
    static const bool hooked =
        (Engine::Runtime::Get().AddResetHook("HitResponderTuning", [] { tuning = HitResponderTuning{}; }), true);
    (void)hooked;
    return tuning;
}
}  // namespace

// The reference stays bound to the one shared object, so a later Install or reset shows through
// it.
const HitResponderTuning& HitResponderTuning::Current() { return Installed(); }

void HitResponderTuning::Install(HitResponderTuning tuning) { Installed() = std::move(tuning); }

}  // namespace Quor::Combat
