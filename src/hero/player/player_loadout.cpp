#include "hero/player/player_loadout.h"

#include "engine/runtime/runtime.h"

namespace Quor {

namespace {
IPlayerLoadout* installed = nullptr;
}

IPlayerLoadout* IPlayerLoadout::Installed() { return installed; }
void IPlayerLoadout::Install(IPlayerLoadout* source) { installed = source; }

}  // namespace Quor
