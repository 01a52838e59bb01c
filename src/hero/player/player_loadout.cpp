#include "hero/player/player_loadout.h"

#include "engine/runtime/runtime.h"

namespace Quor {

namespace {

IPlayerLoadout* installed = nullptr;

// Runtime::Reset forgets the installed source; the next content registration installs one again.
void RegisterResetOnce() {
    static const bool registered =
        (Engine::Runtime::Get().AddResetHook("PlayerLoadout", [] { installed = nullptr; }), true);
    (void)registered;
}

}  // namespace

IPlayerLoadout* IPlayerLoadout::Installed() { return installed; }

void IPlayerLoadout::Install(IPlayerLoadout* source) {
    RegisterResetOnce();
    installed = source;
}

}  // namespace Quor
