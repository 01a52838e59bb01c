// The hero's chainsaw mode, switched by the chainsaw ultimate: the mode flag
// (which stops scanning and firing) and the Powerup invulnerability.
#include "core/gameplay_events.h"
#include "hero/health.h"
#include "hero/invulnerability_sources.h"
#include "hero/player/player_controller.h"

namespace Quor {

void PlayerController::StartChainsaw() {
    isChainsaw = true;
    if (Combat::Health* own = health.Get()) own->SetInvulnerability(true, Combat::InvulnerabilitySources::Powerup);
    GameplayEvents::StartChainsaw();
}

void PlayerController::EndChainsaw() {
    if (!isChainsaw) return;
    isChainsaw = false;
    if (Combat::Health* own = health.Get()) own->SetInvulnerability(false, Combat::InvulnerabilitySources::Powerup);
    GameplayEvents::EndChainsaw();
}

}  // namespace Quor
