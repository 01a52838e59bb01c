#include "abilities/offering/ability_offering_source.h"

#include "engine/runtime/runtime.h"

namespace Quor {

namespace {

const IAbilityOfferingSource* installed = nullptr;

// Runtime::Reset forgets the installed source (a test's may be gone); the
// next content registration installs the game's again.
void RegisterResetOnce() {
    static const bool registered =
        (Engine::Runtime::Get().AddResetHook("AbilityOfferingSource", [] { installed = nullptr; }), true);
    (void)registered;
}

}  // namespace

const IAbilityOfferingSource* IAbilityOfferingSource::Installed() { return installed; }

void IAbilityOfferingSource::Install(const IAbilityOfferingSource* source) {
    RegisterResetOnce();
    installed = source;
}

}  // namespace Quor
