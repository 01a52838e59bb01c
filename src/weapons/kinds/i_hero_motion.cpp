/*
 * Holds the one installed source that tells weapons whether their owner is moving, and clears it
 * on a runtime reset.
 */
#include "weapons/kinds/i_hero_motion.h"

#include "engine/runtime/runtime.h"

namespace Quor::Weapons {

namespace {

const IHeroMotion*& Slot() {
    static const IHeroMotion* installed = nullptr;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("IHeroMotion", [] { installed = nullptr; }), true);
    return installed;
}

}  // namespace

const IHeroMotion* IHeroMotion::Installed() { return Slot(); }

// The pointer is not owned: a source must be replaced or cleared before it is destroyed.
void IHeroMotion::Install(const IHeroMotion* source) { Slot() = source; }

bool IHeroMotion::OwnerIsMoving(const Combat::Combatant& owner) {
    const IHeroMotion* source = Slot();
    return source && source->IsMoving(owner);
}

}  // namespace Quor::Weapons
